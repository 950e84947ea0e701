/*
 * Checks which addresses may leave the program, and what is returned and logged when one is
 * refused or cannot be opened. Most tests put a recorder in place of the system opener, so the
 * recorded list shows exactly what passed the rules. The web view and the store page are held to
 * the same rules through that recorder. On Linux the real system opener also runs, against a
 * script found through a temporary PATH. The clipboard is tested separately, with and without a
 * window.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>
#include "DeviceTestSupport.h"
#include "Platform/Core/Engine.h"
#include "Platform/Device/Clipboard.h"
#include "Platform/Device/StoreReview.h"
#include "Platform/Device/UrlOpener.h"
#include "Platform/Device/WebView.h"
#include "Platform/Render/Window.h"
#include "Tests/Support/TempFolder.h"

using namespace Platform;

namespace {

// Captures what would have gone to the browser, in an engine of its own.
class OpenedUrls {
public:
    // The engine member already exists when this body runs. The opener keeps a pointer to this
    // object, which must therefore stay in place while addresses are being opened.
    OpenedUrls() {
        UrlOpener::SetOpener([this](const std::string& url) {
            urls.push_back(url);
            return answer;
        });
    }
    std::vector<std::string> urls;
    // Read at each call, so a test can change it after construction to play a failing opener.
    bool answer = true;

private:
    Engine m_engine;
};

}  // namespace

TEST(UrlOpener, OnlyWebAndMailAddressesReachTheSystem) {
    struct Case {
        const char* url;
        const char* scheme;  // empty: refused
    };
    for (const Case& c : {
             Case{"https://example.org/form?entry=1", "https"},
             Case{"http://127.0.0.1:8080/", "http"},
             Case{"HTTPS://EXAMPLE.ORG", "https"},
             Case{"mailto:support@example.org?subject=hi", "mailto"},
             Case{"file:///etc/passwd", ""},
             Case{"javascript:alert(1)", ""},
             Case{"market://details?id=org.example", ""},
             Case{"itms-apps://itunes.example/app/id1", ""},
             Case{"ftp://example.org/file", ""},
             Case{"https:example.org", ""},
             Case{"https:///path-without-host", ""},
             Case{"https://", ""},
             Case{"mailto:", ""},
             Case{" https://example.org", ""},
             Case{"https://example.org/a b", ""},
             Case{"https://example.org/\n--flag", ""},
             Case{"-https://example.org", ""},
             Case{"", ""},
             Case{"example.org", ""},
         }) {
        // A new recorder and log for each case, so the counts below start at zero.
        OpenedUrls opened;
        DeviceTest::LogCapture log;
        // One flag drives the three expectations after it. An allowed address gives true, one
        // recorded address and no warning; a refused one gives false, none recorded and one
        // warning.
        bool allowed = *c.scheme != '\0';
        EXPECT_EQ(UrlOpener::AllowedScheme(c.url), c.scheme) << c.url;
        EXPECT_EQ(UrlOpener::OpenURL(c.url), allowed) << c.url;
        EXPECT_EQ(opened.urls.size(), allowed ? 1u : 0u) << c.url;
        EXPECT_EQ(log.Count(LogType::Warning, "Refused"), allowed ? 0 : 1) << c.url;
    }
}

TEST(UrlOpener, AppPagesOpenFromTheirFileAndNothingElseDoes) {
    TestSupport::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "docs");
    // Each temporary stream closes at the end of its statement, so the contents are on disk before
    // a page is opened. The second file lies outside docs, as a target for the path that climbs
    // out.
    std::ofstream(folder.Path() / "docs/terms.html") << "<p>terms</p>";
    std::ofstream(folder.Path() / "secret.txt") << "no";

    OpenedUrls opened;
    EXPECT_TRUE(UrlOpener::OpenAppPage("docs/terms.html", folder.Path()));
    ASSERT_EQ(opened.urls.size(), 1u);
    EXPECT_EQ(opened.urls[0], "file://" + (folder.Path() / "docs/terms.html").generic_string());

    // Apart from a missing file, these cover climbing out of docs, absolute paths, wrong case,
    // subfolders, an empty name, another extension and a full address. The path
    // docs/../docs/terms.html leads to the real page and must still be refused, so resolving to an
    // existing file is not enough.
    for (const char* page : {"docs/missing.html", "docs/../secret.txt", "docs/../docs/terms.html", "/docs/terms.html",
                             "docs/Terms.html", "docs/sub/terms.html", "docs/.html", "docs/terms.htm", "https://example.org/docs/terms.html"}) {
        DeviceTest::LogCapture log;
        EXPECT_FALSE(UrlOpener::OpenAppPage(page, folder.Path())) << page;
        EXPECT_EQ(log.Count(LogType::Warning, ""), 1) << page;
    }
    // Still the one address from the successful call: no refused page got as far as the opener.
    EXPECT_EQ(opened.urls.size(), 1u);
}

TEST(UrlOpener, RefusalLogNamesTheSchemeButNotTheAddress) {
    DeviceTest::LogCapture log;
    OpenedUrls opened;
    EXPECT_FALSE(UrlOpener::OpenURL("file:///home/someone/secret-token-123"));
    std::string all = log.All();
    // The scheme is expected in quotes, which tells it apart from the same word elsewhere in the
    // message.
    EXPECT_NE(all.find("\"file\""), std::string::npos) << all;
    EXPECT_EQ(all.find("secret-token-123"), std::string::npos) << all;
}

TEST(UrlOpener, OpenerFailureIsReported) {
    OpenedUrls opened;
    // The address passes the rules and reaches the opener once; the opener's false must then
    // become the result of OpenURL.
    opened.answer = false;
    EXPECT_FALSE(UrlOpener::OpenURL("https://example.org/"));
    EXPECT_EQ(opened.urls.size(), 1u);
}

#ifdef __linux__
// The system's own opener: its answer is the desktop opener's, found on the PATH. A stand-in of it
// writes down the address and exits with the status it is told.
TEST(UrlOpener, TheSystemOpenerSaysWhetherTheDesktopOpenerOpenedThePage) {
    Engine engine;
    TestSupport::TempFolder bin;
    const std::string dir = bin.Path().string();
    {
        // The inner scope closes the script before it is run. Linux refuses to execute a file that
        // is still open for writing.
        std::ofstream script(bin.Path() / "xdg-open");
        // Appends its first argument as a line to one file, then exits with the number read from
        // another. It uses only shell built-ins, so it works although PATH will hold nothing but
        // this folder.
        script << "#!/bin/sh\necho \"$1\" >> \"" << dir << "/opened\"\nread answer < \"" << dir << "/answer\"\nexit $answer\n";
    }
    // Without the execute permission the script could not be started.
    std::filesystem::permissions(bin.Path() / "xdg-open", std::filesystem::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    // Copied at once, because a later setenv may invalidate the pointer from getenv.
    const std::string savedPath = oldPath ? oldPath : "";
    // Restores PATH in its destructor, so later tests get it back however this one ends.
    struct PathBack {
        std::string path;
        ~PathBack() { setenv("PATH", path.c_str(), 1); }
    } pathBack{savedPath};
    // PATH is replaced, not extended, so a desktop opener installed on the machine cannot be
    // found.
    setenv("PATH", dir.c_str(), 1);
    auto opened = [&] {
        std::ifstream in(bin.Path() / "opened");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    };
    // Exit status 0 means opened. Statuses 3 and 4 must both give false and one warning.
    for (const auto& [answer, result] : {std::pair{0, true}, std::pair{3, false}, std::pair{4, false}}) {
        std::ofstream(bin.Path() / "answer") << answer << "\n";
        DeviceTest::LogCapture log;
        EXPECT_EQ(UrlOpener::OpenURL("https://example.org/terms"), result) << "exit " << answer;
        EXPECT_EQ(log.Count(LogType::Warning, "could not open"), result ? 0 : 1) << "exit " << answer;
    }
    // One line for each run: the two failing runs were also handed the address.
    EXPECT_EQ(opened(), std::vector<std::string>(3, "https://example.org/terms"));
    // No desktop opener at all: nothing can open the page.
    setenv("PATH", (dir + "/none").c_str(), 1);
    DeviceTest::LogCapture log;
    EXPECT_FALSE(UrlOpener::OpenURL("https://example.org/terms"));
    EXPECT_EQ(log.Count(LogType::Warning, "could not open"), 1);
}
#endif

TEST(WebView, ShowsPagesInTheBrowserUnderTheSameRules) {
    OpenedUrls opened;
    DeviceTest::LogCapture log;
    WebView view;
    EXPECT_TRUE(view.Open("https://example.org/news"));
    EXPECT_TRUE(view.IsOpen());
    EXPECT_EQ(view.Url(), "https://example.org/news");
    EXPECT_FALSE(view.Open("file:///etc/hosts"));
    EXPECT_EQ(view.Url(), "https://example.org/news");  // a refused page leaves the last one
    view.Close();
    EXPECT_FALSE(view.IsOpen());
    // The refused file address never reached the opener, and closing the view opened nothing.
    EXPECT_EQ(opened.urls, std::vector<std::string>{"https://example.org/news"});
}

TEST(StorePage, OpensWebStorePagesAndRefusesStoreAppSchemes) {
    OpenedUrls opened;
    DeviceTest::LogCapture log;
    EXPECT_TRUE(OpenStorePage("https://store.example.org/app/123"));
    EXPECT_FALSE(OpenStorePage("market://details?id=org.example.app"));
    EXPECT_EQ(opened.urls, std::vector<std::string>{"https://store.example.org/app/123"});
}

TEST(Clipboard, WithoutAWindowItWarnsAndDoesNothing) {
    // This needs a process without video, so it is skipped where the clipboard already works.
    if (Clipboard::IsAvailable()) GTEST_SKIP() << "video is up in this process";
    DeviceTest::LogCapture log;
    EXPECT_FALSE(Clipboard::SetText("x"));
    EXPECT_EQ(Clipboard::GetText(), "");
    // One warning from SetText and one from GetText.
    EXPECT_EQ(log.Count(LogType::Warning, "clipboard"), 2);
}

TEST(Clipboard, RoundTripsTextWithAWindow) {
    // Declared outside the try block so that the window stays alive during the clipboard calls
    // below.
    std::unique_ptr<Window> window;
    try {
        WindowSettings settings;
        settings.headless = true;
        settings.width = settings.height = 64;
        window = Window::Create(settings);
    } catch (const GraphicsException& e) {
        // A machine that cannot create even a headless window skips the test instead of failing
        // it.
        GTEST_SKIP() << "no window: " << e.what();
    }
    ASSERT_TRUE(Clipboard::IsAvailable());
    EXPECT_TRUE(Clipboard::SetText("ひらがな abc"));
    // Multi-byte and plain characters together must come back unchanged.
    EXPECT_EQ(Clipboard::GetText(), "ひらがな abc");
}
