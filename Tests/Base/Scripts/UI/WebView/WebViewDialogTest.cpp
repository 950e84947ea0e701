/*
 * Tests how web addresses and the app's own pages are shown, either in the system browser or as
 * text inside a dialog. The fixture puts in an opener that records addresses and returns a chosen
 * answer, and an offline check driven by a flag. OpenAsync asks the browser unless the device is
 * offline or the address is not a page, shows the dialog with a note on the outcome, and ends its
 * task on closing. Other tests cover the link table, the conversion from HTML to rich text, the
 * margins and the clipping of scrolled text.
 */
#include "Base/Scripts/UI/WebView/WebViewDialog.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include "Base/Scripts/UI/CloseDialog/CloseDialog.h"
#include "Base/Scripts/UI/CloseDialog/CloseDialogInstance.h"
#include "Base/Scripts/UI/OfflineDialog/OfflineDialog.h"
#include "Base/Scripts/UI/WebView/AppPageText.h"
#include "Base/Scripts/UI/WebView/UrlExtensionMethods.h"
#include "Base/Scripts/UI/WebView/WebViewUtils.h"
#include "Platform/Core/Engine.h"
#include "Platform/Device/UrlOpener.h"
#include "Platform/Text/Text.h"
#include "Platform/Render/Sprite.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectMask2D.h"
#include "Platform/UI/ScrollRect.h"
#include "Tests/Base/Scripts/UI/Common/OnScreen.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject {
namespace {

using Platform::Node;
using Platform::TaskStatus;

// Captures what would reach the system browser.
class WebViewDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The opener reads browserOpens when it is called, so a test can change the answer between
        // two openings.
        Platform::UrlOpener::SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return browserOpens;
        });
        // A lambda coroutine reads its captures from the lambda object and not from its own frame,
        // so the lambda must stay stored while a call is running. The static member keeps it.
        OfflineDialog::OnIsOfflineAsync = [this]() -> Platform::Task<bool> { co_return offline; };
        global = Node::Create("GlobalInstance", screen.canvas);
        global->AddComponent<Platform::RectTransform>();
        // Registered before any test opens the web dialog, because the offline message appears as
        // a CloseDialogInstance.
        CloseDialog::SetInstance(global, screen.Instantiate("UI/Dialog/CloseDialog", global)->GetComponent<CloseDialogInstance>());
        dialog = screen.Instantiate("UI/WebView/WebViewDialog")->GetComponent<WebViewDialog>();
    }

    DialogTest::DialogScreen screen;
    Node* global = nullptr;
    WebViewDialog* dialog = nullptr;
    std::vector<std::string> opened;
    // The answers given by the replaced offline check and opener; a test sets them before it calls
    // OpenAsync.
    bool offline = false;
    bool browserOpens = true;

private:
};

TEST(UrlExtensionMethods, OnlyWebAddressesGoToTheBrowser) {
    Platform::Engine engine;
    std::vector<std::string> opened;
    Platform::UrlOpener::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        const char* url;
        bool opens;
    };
    for (const Case c : {Case{"https://example.com/terms", true}, Case{"HTTP://example.com", true}, Case{"mailto:a@example.com", false},
                         Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false}, Case{"", false}}) {
        EXPECT_EQ(UrlExtensionMethods::OpenURL(std::string(c.url)), c.opens) << c.url;
    }
    // Two of the six cases. A refused address that still reached the opener would raise this count
    // even if OpenURL had returned false.
    EXPECT_EQ(opened.size(), 2u);
}

TEST(UrlExtensionMethods, EveryLinkOfTheTextTableOpensAShippedPage) {
    Platform::Engine engine;
    // Six steps up: the first drops the file name, the next five leave WebView, UI, Scripts, Base
    // and Tests. Moving this file to another depth means changing the number of steps.
    const std::filesystem::path repo = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path().parent_path();
    std::ifstream in(repo / "Resources/Text/text_table.json");
    const auto table = nlohmann::json::parse(in);
    std::vector<std::string> opened;
    Platform::UrlOpener::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    int links = 0;
    for (const auto& row : table["rows"]) {
        if (row["category"] != "URL") continue;
        const std::string page = row["text"];
        ++links;
        // The links in the table name pages shipped with the app, so a full web address in a URL
        // row stops the test here.
        ASSERT_TRUE(Platform::UrlOpener::IsAppPage(page)) << page;
        EXPECT_TRUE(Platform::UrlOpener::OpenAppPage(page, repo)) << page;
    }
    // Guards against a loop that checks nothing: if no row had the category URL, the checks inside
    // would never run and the test would pass.
    EXPECT_GE(links, 6);
    EXPECT_EQ(opened.size(), static_cast<size_t>(links));
}

TEST_F(WebViewDialogTest, OpensThePageAndClosesByButtonBackdropOrBackKey) {
    enum class Way { CloseButton, Backdrop, BackKey };
    for (Way way : {Way::CloseButton, Way::Backdrop, Way::BackKey}) {
        SCOPED_TRACE(static_cast<int>(way));
        // The fixture is shared by the three rounds, so an address left from the last round would
        // spoil the comparison below.
        opened.clear();
        auto task = dialog->OpenAsync("https://example.com/privacy");
        // Checked before any frame is stepped: the address reaches the browser within the
        // OpenAsync call itself.
        EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/privacy"});
        screen.Settle();
        EXPECT_TRUE(dialog->GetNode()->ActiveSelf());
        if (way == Way::CloseButton) screen.Tap(dialog->Close()->GetNode());
        else if (way == Way::Backdrop) screen.TapBackdrop();
        else screen.PressBack();
        screen.StepUntilDone(task);
        ASSERT_EQ(task.Status(), TaskStatus::Succeeded);
        EXPECT_FALSE(dialog->GetNode()->ActiveSelf());
        EXPECT_EQ(AndroidBackKey::Count(), 0);
    }
}

// The dialog says what became of the page; when no browser could open one of the app's own pages,
// it shows that page's text itself.
TEST_F(WebViewDialogTest, TheNoteSaysWhetherTheBrowserOpenedThePageElseTheAppPageShowsInside) {
    struct Case {
        const char* url;
        bool browserOpens;
        bool pageInside;
    };
    // The page shows inside when two things meet: it is one of the app's own and the browser did
    // not open it. A web address that fails gets the failure note alone, and an own page that
    // opened is not shown a second time.
    for (const Case c : {Case{"docs/terms.html", true, false}, Case{"https://example.com/privacy", true, false},
                         Case{"docs/terms.html", false, true}, Case{"docs/privacy.html", false, true},
                         Case{"https://example.com/privacy", false, false}}) {
        SCOPED_TRACE(std::string(c.url) + (c.browserOpens ? ", opened" : ", not opened"));
        browserOpens = c.browserOpens;
        opened.clear();
        auto task = dialog->OpenAsync(c.url);
        screen.Settle();
        // The browser is asked exactly once, also for a page that ends up inside the dialog, and a
        // failure is not tried again.
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_TRUE(dialog->GetNode()->ActiveSelf()) << "the dialog stands until it is closed";
        EXPECT_EQ(dialog->OpenedNote()->ActiveSelf(), c.browserOpens);
        EXPECT_EQ(dialog->FailedNote()->ActiveSelf(), !c.browserOpens);
        EXPECT_EQ(dialog->PageView()->ActiveSelf(), c.pageInside);
        if (c.pageInside) {
            const auto file = Platform::UrlOpener::AppPageFile(c.url);
            ASSERT_TRUE(file);
            std::ifstream in(*file);
            const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // The expected text comes from the same file through the same converter, so this
            // proves that the right page reached the dialog. The conversion itself has its own
            // test below.
            EXPECT_EQ(dialog->PageText()->text(), AppPageText::ToRichText(html));
            // The size counts bytes, and kana and kanji take three each in UTF-8, so 500 bytes are
            // roughly 170 such characters.
            EXPECT_GT(dialog->PageText()->text().size(), 500u) << "the whole page, not a line of it";
        }
        screen.Tap(dialog->Close()->GetNode());
        screen.StepUntilDone(task);
        ASSERT_EQ(task.Status(), TaskStatus::Succeeded);
    }
}

TEST_F(WebViewDialogTest, OfflineShowsOnlyTheOfflineMessage) {
    offline = true;
    auto task = dialog->OpenAsync("https://example.com/privacy");
    screen.Step();
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(dialog->GetNode()->ActiveSelf());
    // The message copy sits under the screen's dialog parent, beside the web dialog.
    auto* message = screen.dialogParent->GetNode()->GetChild(1)->GetComponent<CloseDialogInstance>();
    // The web dialog was made first and holds child 0, so the message is child 1. Another dialog
    // created in SetUp under the same parent would shift this index.
    ASSERT_NE(message, nullptr);
    screen.Settle();
    screen.Tap(message->CloseButton()->GetNode());
    // The web dialog's task waits for the message to be closed and then ends as a success, not as
    // a failure or a cancellation.
    screen.StepUntilDone(task);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(opened.empty());
}

TEST_F(WebViewDialogTest, AnAddressThatIsNotAWebPageOpensNothing) {
    auto task = dialog->OpenAsync("javascript:alert(1)");
    // Finished without a single step: the address is turned down before anything is shown or
    // waited for.
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(dialog->GetNode()->ActiveSelf());
}

TEST(AppPageText, KeepsTheBodysTextInBlocksWithLargerHeadings) {
    struct Case {
        const char* name;
        const char* html;
        const char* text;
    };
    // Headings get a size tag, 52 for h1 and 44 for h2. Blocks are parted by an empty line, while
    // list items and table rows take a single line break. An escaped "<" becomes the full-width ＜,
    // so a page that spells out a size tag cannot change the text's look, and an unknown entity
    // stays as written.
    for (const Case& c : {
             Case{"blocks", "<h1>規約</h1>\n<p>一つめ。</p>\n<p>二つめ。</p>", "<size=52>規約</size>\n\n一つめ。\n\n二つめ。"},
             Case{"sub-headings and lists", "<h2>第1条</h2><ul>\n<li>あ</li>\n<li>い</li>\n</ul><p>おわり</p>",
                  "<size=44>第1条</size>\n\n・あ\n・い\n\nおわり"},
             Case{"head, menu and script left out", "<html><head><title>x</title><style>p{}</style></head><body><p>本文</p><nav><a href=\"a\">目次</a></nav><script>go()</script></body>",
                  "本文"},
             Case{"links keep their words", "<p>詳しくは<a href=\"faq.html\">よくあるご質問</a>へ</p>", "詳しくはよくあるご質問へ"},
             Case{"entities, a '<' never read as a tag", "<p>A &amp; B &lt;size=99&gt; &quot;x&quot;&nbsp;&unknown;</p>", "A & B ＜size=99> \"x\" &unknown;"},
             Case{"a table row a line", "<table>\n<tr><th>名称</th><th>用途</th></tr>\n<tr><td>A</td><td>描画</td></tr>\n</table><p>次</p>",
                  "名称 ／ 用途\nA ／ 描画\n\n次"},
             Case{"source line breaks are spaces", "<p class=\"note\">one\n   two</p>", "one two"},
         }) {
        EXPECT_EQ(AppPageText::ToRichText(c.html), c.text) << c.name;
    }
}

TEST_F(WebViewDialogTest, MarginsAreTheDistancesFromTheScreenEdges) {
    Node* node = Node::Create("Page", screen.canvas);
    auto* rt = node->AddComponent<Platform::RectTransform>();
    // With anchors and pivot in the lower left corner, the anchored position is the distance from
    // the left and bottom edges.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({160, 80});
    rt->SetSizeDelta({1600, 920});
    screen.Step();
    // Across, 160 and 1600 leave 160 of 1920; upwards, 80 and 920 leave 80 of 1080.
    EXPECT_EQ(WebViewUtils::ToMargins(rt), WebViewUtils::Margins(160, 80, 160, 80));
}

// An app page scrolled half way shows its text only inside the page's rounded face: the text's clip
// keeps off the face's rounded corners (the lines ran on over them at the top and bottom).
// MYPROJECT_SCREENSHOT_DIR=<folder> keeps the pictures.
class WebViewPageShape : public Testing::ShapedWindow, public WebViewDialogTest, public ::testing::WithParamInterface<TestSupport::WindowSize> {
protected:
    // The test framework builds the fixture before it calls SetUp, so the window size is chosen
    // before the dialog is instantiated there.
    WebViewPageShape() { UseWindowSize(); }
};

TEST_P(WebViewPageShape, ScrolledTextStaysOffTheRoundedCorners) {
    ASSERT_TRUE(window);
    // The browser has to fail, or the dialog would show its note and no page to scroll.
    browserOpens = false;
    auto task = dialog->OpenAsync("docs/terms.html");
    screen.Settle();
    Node* view = dialog->PageView();
    ASSERT_TRUE(view->ActiveInHierarchy());
    // Half way down a long page there is text beyond both the upper and the lower edge, so both
    // ends of the clip are put to use.
    view->GetComponent<Platform::ScrollRect>()->SetVerticalNormalizedPosition(0.5f);
    screen.Step(10);
    Shot("MYPROJECT_SCREENSHOT_DIR", "WebViewDialog_page_scrolled");

    // The face's corners: squares as large as the sliced picture's border, drawn in canvas units.
    auto* face = view->GetComponent<Platform::UI::Image>();
    ASSERT_TRUE(face && face->sprite());
    // The border is in the picture's pixels, and the division turns it into the units of the rect
    // below: 48 pixels at 2 a unit would make 24. One side's border serves for all four corners.
    const float corner = face->sprite()->border().w / face->pixelsPerUnit();
    const Platform::Rect r = view->Rect()->rect();
    // Turns a rectangle in a node's own coordinates into a box on the screen. Two opposite corners
    // are enough as long as the node is not rotated.
    const auto onScreen = [](Node* node, float x0, float y0, float x1, float y1) {
        TestSupport::ScreenBox box;
        for (glm::vec2 p : {glm::vec2(x0, y0), glm::vec2(x1, y1)})
            box.Add(TestSupport::ScreenBoxDetail::ToScreen(node, node->TransformPoint(glm::vec3(p, 0.0f))));
        return box;
    };
    // What clips the text, and only the text: the face keeps its own corners.
    const auto* mask = view->GetComponentInChildren<Platform::RectMask2D>();
    ASSERT_NE(mask, nullptr);
    ASSERT_NE(mask->GetNode(), view) << "a mask on the face clips the face's own rounded corners square";
    const Platform::Rect c = mask->canvasRect();
    // Drawing the box in by 0.5 on each side keeps edges that merely touch, or differ by rounding,
    // from counting as an overlap.
    const TestSupport::ScreenBox clip = onScreen(mask->GetNode(), c.x, c.y, c.xMax(), c.yMax()).Grown(-0.5f);
    // These are the lower left points of the four corner squares. The right and upper ones step
    // back by the corner size so that the squares lie inside the face.
    for (const auto& [x, y] : {std::pair{r.x, r.y}, std::pair{r.xMax() - corner, r.y}, std::pair{r.x, r.yMax() - corner},
                               std::pair{r.xMax() - corner, r.yMax() - corner}}) {
        const TestSupport::ScreenBox square = onScreen(view, x, y, x + corner, y + corner);
        EXPECT_FALSE(clip.Overlaps(square)) << "the text's clip " << clip << " reaches the rounded corner " << square;
    }
    // And the page shows text there to scroll.
    EXPECT_TRUE(clip.Overlaps(TestSupport::GlyphBox(dialog->PageText()->GetNode()))) << "no text in view";
    // Closing lets the task finish, so no wait is left open when the fixture is destroyed.
    screen.Tap(dialog->Close()->GetNode());
    screen.StepUntilDone(task);
}

// Runs the shape test once for each size in the list and names the runs by size. A parameterised
// test has no runs without such a line.
INSTANTIATE_TEST_SUITE_P(SixteenByNine, WebViewPageShape, ::testing::ValuesIn(TestSupport::kSixteenByNine), TestSupport::SizeName);

}  // namespace
}  // namespace MyProject
