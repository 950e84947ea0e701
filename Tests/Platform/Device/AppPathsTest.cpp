/*
 * Checks where the data, cache and scratch folders end up, when they are created and which
 * permissions they get. The first test hands made-up environments straight to the resolvers and
 * touches no disk. The others go through AppPaths' process-wide state, so they set a variable or a
 * fixed folder and use Reset to drop an earlier choice. The last one also opens the document
 * store, log file, lock and mail outbox to see which modes change.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include "DeviceTestSupport.h"
#include "Platform/Cloud/LocalDocumentStore.h"
#include "Platform/Cloud/OutboxMailSender.h"
#include "Platform/Device/AppPaths.h"
#include "Platform/Device/DataFolderLock.h"
#include "Platform/Device/JsonLinesFile.h"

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
    // Env lists the override, XDG data, XDG cache and home. The override is used as it stands with
    // the cache inside it, so /d gives /d/cache. Otherwise data and cache are chosen separately,
    // each from its XDG folder or from home, with myproject appended.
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
    // Drops any folder chosen earlier in this process, so the next lookup reads the variable just
    // set.
    AppPaths::Reset();
    // Shows that Reset creates nothing; the folder and its missing parent appear with the
    // PersistentDataPath call.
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
    // The variable names a rival folder, so the checks show that the fixed path takes precedence
    // and that Reset brings the variable back.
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
    // The same path is set again after the removal, and the next lookup must create the folder
    // once more.
    AppPaths::SetPersistentDataPath(temp.Path() / "d");
    EXPECT_TRUE(std::filesystem::is_directory(AppPaths::PersistentDataPath()));
    // Leaves no fixed path behind that would point later tests at a deleted temporary folder.
    AppPaths::Reset();
}

// MYPROJECT_DATA_DIR may name a folder that holds other files. The app's own files there, left readable by
// others by an earlier build (the mail outbox among them), are narrowed when the app opens them; the folder
// and the files beside them keep their modes, and a folder open to others is said once in the log.
TEST(AppPaths, OnlyTheAppsOwnFilesAreNarrowedInAFolderOfOtherFiles) {
    namespace fs = std::filesystem;
    TempFolder temp;
    const fs::path data = temp.Path() / "data", outside = temp.Path() / "outside.txt";
    // The mode is set explicitly after writing, so the umask of the test run has no influence.
    const auto make = [](const fs::path& file, unsigned mode) {
        std::ofstream(file) << "x";
        fs::permissions(file, fs::perms(mode));
    };
    fs::create_directories(data / "shared");
    fs::create_directories(data / "outbox" / "old");
    make(data / "run.sh", 0755);
    make(data / "other.db", 0644);
    make(data / "shared" / "notes.txt", 0664);
    make(outside, 0644);
    // Changing permissions through a link affects its target, so the outside.txt case below would
    // expose a sweep that followed it.
    fs::create_symlink(outside, data / "link.txt");
    make(data / "crash-report.jsonl", 0644);
    make(data / "outbox" / "reset-mail.eml", 0644);
    {
        // Opened once just to create documents.db. Its mode is widened afterwards, so the later
        // opening starts from 0644 whatever this one set.
        Cloud::LocalDocumentStore::Settings s;
        s.dataFolder = data;
        Cloud::LocalDocumentStore::Open(s);
    }
    fs::permissions(data / "documents.db", fs::perms(0644));
    for (const fs::path& folder : {data / "outbox", data / "outbox" / "old"}) fs::permissions(folder, fs::perms(0755));
    fs::permissions(data / "shared", fs::perms(02775));
    fs::permissions(data, fs::perms(02775));

    // Capturing starts before the first lookup so that the notice about the open folder is caught;
    // the repeated lookups below must not add another.
    DeviceTest::LogCapture log;
    ScopedEnv env("MYPROJECT_DATA_DIR", data.string());
    AppPaths::Reset();
    ASSERT_EQ(AppPaths::PersistentDataPath(), data);
    AppPaths::PersistentDataPath();
    AppPaths::TemporaryCachePath();
    AppPaths::TemporaryPath();
    // The app's owners open their files, as a start does.
    const DataFolderLock lock(data);
    Cloud::LocalDocumentStore::Settings s;
    s.dataFolder = data;
    // Kept in a variable so the store is still open when the mode of documents.db-wal is checked.
    auto store = Cloud::LocalDocumentStore::Open(s);
    JsonLinesFile::InDataFolder("crash-report.jsonl").Append("{}");
    const Cloud::OutboxMailSender outbox(data / "outbox");

    // perms::mask keeps the set-group-id bit that perms::all would cut off, turning 02775 into
    // 0775. symlink_status reports on a link itself, not its target.
    const auto mode = [](const fs::path& p) { return static_cast<unsigned>(fs::symlink_status(p).permissions() & fs::perms::mask); };
    struct Case {
        fs::path path;
        unsigned expected;
    };
    const Case cases[] = {
        // Not the app's.
        {data, 02775},
        {data / "run.sh", 0755},
        {data / "other.db", 0644},
        {data / "shared", 02775},
        {data / "shared" / "notes.txt", 0664},
        {outside, 0644},
        // The app's own.
        {data / "documents.db", 0600},
        {data / "documents.db-wal", 0600},
        {data / "crash-report.jsonl", 0600},
        {data / DataFolderLock::kFileName, 0600},
        {data / "outbox", 0700},
        {data / "outbox" / "old", 0700},
        {data / "outbox" / "reset-mail.eml", 0600},
        {data / "cache", 0700},
        {data / "tmp", 0700},
    };
    // Modes are printed in octal so that a failure reads like the table.
    for (const Case& c : cases) EXPECT_EQ(mode(c.path), c.expected) << std::oct << c.path << ": " << mode(c.path);
    // This count ties the notice to the data folder and its mode; the next one, without the path,
    // shows that no other folder was reported.
    EXPECT_EQ(log.Count(LogType::Log, "The folder " + data.string() + " lets others in (mode 2775)"), 1) << log.All();
    EXPECT_EQ(log.Count(LogType::Log, "lets others in"), 1) << "the folders the app made are its owner's: " << log.All();
    AppPaths::Reset();
}
