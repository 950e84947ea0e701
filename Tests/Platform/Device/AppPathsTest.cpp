#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include "DeviceTestSupport.h"
#include "Platform/Device/AppPaths.h"

using namespace Platform;
using DeviceTest::ScopedEnv;
using DeviceTest::TempFolder;
using Env = AppPaths::Environment;

TEST(AppPaths, DataAndCacheFoldersFollowTheEnvironment) {
    struct Case {
        const char* name;
        Env env;
        const char* data;
        const char* cache;
    };
    const std::optional<std::string> none;
    for (const Case& c : {
             Case{"override wins", Env{"/d", "/xd", "/xc", "/h"}, "/d", "/d/cache"},
             Case{"xdg folders", Env{none, "/xd", "/xc", "/h"}, "/xd/myproject", "/xc/myproject"},
             Case{"home only", Env{none, none, none, "/h"}, "/h/.local/share/myproject", "/h/.cache/myproject"},
             Case{"empty values count as unset", Env{"", "", "", "/h"}, "/h/.local/share/myproject", "/h/.cache/myproject"},
             Case{"xdg data without xdg cache", Env{none, "/xd", none, "/h"}, "/xd/myproject", "/h/.cache/myproject"},
         }) {
        EXPECT_EQ(AppPaths::ResolveDataDir(c.env), std::filesystem::path(c.data)) << c.name;
        EXPECT_EQ(AppPaths::ResolveCacheDir(c.env), std::filesystem::path(c.cache)) << c.name;
    }
}

TEST(AppPaths, ProcessEnvironmentFolderIsCreatedOnFirstUse) {
    TempFolder temp;
    auto data = temp.Path() / "nested" / "data";
    ScopedEnv env("MYPROJECT_DATA_DIR", data.string());
    AppPaths::Reset();
    ASSERT_FALSE(std::filesystem::exists(data));
    EXPECT_EQ(AppPaths::PersistentDataPath(), data);
    EXPECT_TRUE(std::filesystem::is_directory(data));
    // Cache and scratch files stay inside the test's folder.
    EXPECT_EQ(AppPaths::TemporaryCachePath(), data / "cache");
    EXPECT_EQ(AppPaths::TemporaryPath(), data / "tmp");
    EXPECT_TRUE(std::filesystem::is_directory(data / "cache"));
}

TEST(AppPaths, FixedFolderOverridesTheEnvironmentUntilReset) {
    TempFolder temp;
    ScopedEnv env("MYPROJECT_DATA_DIR", (temp.Path() / "from-env").string());
    AppPaths::SetPersistentDataPath(temp.Path() / "fixed");
    EXPECT_EQ(AppPaths::PersistentDataPath(), temp.Path() / "fixed");
    EXPECT_EQ(AppPaths::TemporaryCachePath(), temp.Path() / "fixed" / "cache");
    AppPaths::Reset();
    EXPECT_EQ(AppPaths::PersistentDataPath(), temp.Path() / "from-env");
}

TEST(AppPaths, FolderRemovedBehindItsBackIsMadeAgainAfterReset) {
    TempFolder temp;
    AppPaths::SetPersistentDataPath(temp.Path() / "d");
    EXPECT_TRUE(std::filesystem::is_directory(AppPaths::PersistentDataPath()));
    std::filesystem::remove_all(temp.Path() / "d");
    AppPaths::SetPersistentDataPath(temp.Path() / "d");
    EXPECT_TRUE(std::filesystem::is_directory(AppPaths::PersistentDataPath()));
    AppPaths::Reset();
}

// Files an earlier build left readable by others (the mail outbox among them) are narrowed when the
// data folder is first used; what a link points at outside is left alone.
TEST(AppPaths, AnEarlierBuildsWideFilesAndFoldersAreNarrowedToTheOwner) {
    namespace fs = std::filesystem;
    TempFolder temp;
    const fs::path data = temp.Path() / "data", outside = temp.Path() / "outside.txt";
    fs::create_directories(data / "outbox" / "old");
    for (const fs::path& file : {data / "store.db", data / "outbox" / "reset-mail.json", outside}) {
        std::ofstream(file) << "x";
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    }
    for (const fs::path& folder : {data, data / "outbox", data / "outbox" / "old"}) fs::permissions(folder, fs::perms(0755));
    fs::create_symlink(outside, data / "link.txt");

    AppPaths::SetPersistentDataPath(data);
    ASSERT_EQ(AppPaths::PersistentDataPath(), data);
    const auto mode = [](const fs::path& p) { return fs::status(p).permissions() & fs::perms::all; };
    struct Case {
        fs::path path;
        fs::perms expected;
    };
    const Case cases[] = {
        {data, fs::perms::owner_all},
        {data / "outbox", fs::perms::owner_all},
        {data / "outbox" / "old", fs::perms::owner_all},
        {data / "store.db", fs::perms::owner_read | fs::perms::owner_write},
        {data / "outbox" / "reset-mail.json", fs::perms::owner_read | fs::perms::owner_write},
        {outside, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read},
    };
    for (const Case& c : cases) EXPECT_EQ(mode(c.path), c.expected) << c.path;
    AppPaths::Reset();
}
