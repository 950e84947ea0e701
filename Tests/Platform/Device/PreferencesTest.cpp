/*
 * Exercises Preferences against real files: values survive a reopen, a damaged file is set aside
 * and replaced, and a place that cannot be used leaves a store in memory. The PreferencesFile
 * fixture gives each test its own path and captures the log. The usual course is to fill and close
 * a store, alter the file on disk, and open it again, since problems are detected on opening.
 * ExpectFreshAndUsable holds the checks that the damage tests share.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include "DeviceTestSupport.h"
#include "Platform/Core/Engine.h"
#include "Platform/Device/Preferences.h"

using namespace Platform;

namespace {

class PreferencesFile : public ::testing::Test {
protected:
    DeviceTest::TempFolder temp;
    // Built from temp, which must therefore be declared first. The prefs folder is not created
    // here, so the store has to make it unless a test does.
    std::filesystem::path file = temp.Path() / "prefs" / "preferences.db";
    DeviceTest::LogCapture log;

    // The store is destroyed on return, so a test can then alter the file with no connection open.
    void FillAndClose() {
        Preferences p(file);
        p.SetString("name", "ゆうき");
        p.SetInt("count", 7);
        p.SetFloat("volume", 0.25f);
        p.Flush();
    }
    // Writes over part of the file as a failing disk or an interrupted copy might.
    void Damage(std::streamoff offset, const std::string& bytes) {
        // Opening for both reading and writing keeps the existing contents; with out alone the
        // file would be emptied first.
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        ASSERT_TRUE(f.good());
        f.seekp(offset);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // Opens the file twice: the first open must report the damage and start empty, the second must
    // find a sound file with the new value.
    void ExpectFreshAndUsable() {
        {
            Preferences p(file);
            EXPECT_TRUE(p.WasRecreated());
            EXPECT_TRUE(p.IsPersistent());
            EXPECT_FALSE(p.HasKey("name"));
            EXPECT_EQ(p.GetInt("count", -1), -1);
            p.SetInt("after", 3);
        }
        Preferences again(file);
        EXPECT_FALSE(again.WasRecreated());
        EXPECT_EQ(again.GetInt("after"), 3);
        // One warning for both opens together, which shows that the second one found nothing to
        // complain about.
        EXPECT_EQ(log.Count(LogType::Warning, "damaged"), 1) << log.All();
        EXPECT_EQ(log.Count(LogType::Error), 0);
        std::filesystem::path aside = file;
        // Operator += appends to the file name itself, where / would have started a new path
        // component.
        aside += ".damaged";
        EXPECT_TRUE(std::filesystem::exists(aside));
    }
};

}  // namespace

TEST_F(PreferencesFile, ValuesOfEachKindSurviveAReopen) {
    FillAndClose();
    Preferences p(file);
    EXPECT_FALSE(p.WasRecreated());
    EXPECT_EQ(p.GetString("name"), "ゆうき");
    EXPECT_EQ(p.GetInt("count"), 7);
    EXPECT_FLOAT_EQ(p.GetFloat("volume"), 0.25f);
    EXPECT_TRUE(p.HasKey("count"));
    EXPECT_FALSE(p.HasKey("missing"));
    EXPECT_EQ(p.GetString("missing", "fallback"), "fallback");
}

TEST_F(PreferencesFile, ChangesReachTheFileWithoutAFlush) {
    Preferences writer(file);
    writer.SetInt("count", 1);
    writer.SetInt("count", 2);
    writer.SetString("gone", "x");
    writer.DeleteKey("gone");
    // A second connection reads the file while the first is still open, as after a crash.
    Preferences reader(file);
    // The writer has neither flushed nor closed, so the reader can only see what the setters and
    // DeleteKey have already put into the file.
    EXPECT_EQ(reader.GetInt("count"), 2);
    EXPECT_FALSE(reader.HasKey("gone"));
}

TEST_F(PreferencesFile, KeyOfAnotherKindReadsAsTheDefault) {
    Preferences p(file);
    p.SetString("s", "12");
    p.SetInt("i", 12);
    p.SetFloat("f", 1.5f);
    // Values are not converted between kinds: the text "12" does not read as the integer 12, nor
    // the integer 12 as a float.
    EXPECT_EQ(p.GetInt("s", -1), -1);
    EXPECT_FLOAT_EQ(p.GetFloat("i", -1), -1);
    EXPECT_EQ(p.GetString("f", "d"), "d");
    // Setting another kind replaces the value.
    p.SetInt("s", 5);
    EXPECT_EQ(p.GetInt("s"), 5);
    // A key holds one value of one kind, so the earlier text is gone and not merely hidden.
    EXPECT_EQ(p.GetString("s", "d"), "d");
}

TEST_F(PreferencesFile, DeletionsSurviveAReopen) {
    FillAndClose();
    {
        Preferences p(file);
        p.DeleteKey("count");
        EXPECT_FALSE(p.HasKey("count"));
    }
    {
        Preferences p(file);
        EXPECT_FALSE(p.HasKey("count"));
        EXPECT_TRUE(p.HasKey("name"));
        // Each block closes its store before the next opens, so the checks that follow read from
        // the file and not from values left in memory.
        p.DeleteAll();
    }
    Preferences p(file);
    EXPECT_FALSE(p.HasKey("name"));
    EXPECT_FALSE(p.HasKey("volume"));
}

TEST_F(PreferencesFile, ExtremeValuesAndOddKeysRoundTrip) {
    {
        Preferences p(file);
        p.SetInt("max", 2147483647);
        // Written as a subtraction because 2147483648 does not fit an int, and the minus sign
        // would be applied only after the literal.
        p.SetInt("min", -2147483647 - 1);
        p.SetString("", "empty key");
        // Pasted into a statement, the quote in this key would end the SQL text early; the key
        // must come back unchanged.
        p.SetString("quote'\"; DROP TABLE prefs; --", "sql text is data");
        // The explicit length of 3 is needed, as a string built from the literal alone would stop
        // at the zero byte.
        p.SetString("nul", std::string("a\0b", 3));
    }
    Preferences p(file);
    EXPECT_EQ(p.GetInt("max"), 2147483647);
    EXPECT_EQ(p.GetInt("min"), -2147483647 - 1);
    EXPECT_EQ(p.GetString(""), "empty key");
    EXPECT_EQ(p.GetString("quote'\"; DROP TABLE prefs; --"), "sql text is data");
    EXPECT_EQ(p.GetString("nul"), std::string("a\0b", 3));
}

TEST_F(PreferencesFile, GarbageFileIsReportedAndReplaced) {
    // WriteFile also creates the prefs folder, which the store has not made yet at this point.
    DeviceTest::WriteFile(file, std::string(8192, '\x5a'));
    ExpectFreshAndUsable();
}

TEST_F(PreferencesFile, DamagedPageIsReportedAndReplaced) {
    FillAndClose();
    // Makes sure that offset 4096 lies inside the file; past the end, the write would only extend
    // it. The start of the file stays intact, so the damage has to be noticed beyond the header.
    ASSERT_GE(std::filesystem::file_size(file), 8192u);
    Damage(4096, std::string(64, '\xff'));  // the header of the table's page
    ExpectFreshAndUsable();
}

TEST_F(PreferencesFile, TruncatedFileIsReportedAndReplaced) {
    FillAndClose();
    std::filesystem::resize_file(file, 100);  // shorter than the database header says
    ExpectFreshAndUsable();
}

TEST_F(PreferencesFile, UnwritableFolderFallsBackToMemory) {
    // Root is not bound by the permission bits, so the failure could not be provoked.
    if (geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
    std::filesystem::create_directories(file.parent_path());
    // Without the write bit the folder can be entered and listed, but no file can be created in
    // it.
    std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    {
        Preferences p(file);
        EXPECT_FALSE(p.IsPersistent());
        p.SetInt("count", 4);
        EXPECT_EQ(p.GetInt("count"), 4);
        p.Flush();
    }
    std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(log.Count(LogType::Warning, "memory only"), 1) << log.All();
    EXPECT_EQ(log.Count(LogType::Warning, "Permission denied"), 1) << "the real reason: " << log.All();
}

TEST_F(PreferencesFile, FolderInPlaceOfTheFileFallsBackToMemoryAndKeepsIt) {
    // The child makes the folder non-empty, and finding it in place afterwards shows that the
    // folder was neither removed nor renamed.
    std::filesystem::create_directories(file / "child");
    {
        Preferences p(file);
        EXPECT_FALSE(p.IsPersistent());
        p.SetString("k", "v");
        EXPECT_EQ(p.GetString("k"), "v");
    }
    EXPECT_TRUE(std::filesystem::exists(file / "child"));  // never set aside: it was not damage
    EXPECT_EQ(log.Count(LogType::Warning, "memory only"), 1) << log.All();
}

TEST(Preferences, DefaultStoreLivesInTheDataFolder) {
    DeviceTest::DataFolder data;
    Engine engine;
    Preferences::Default().SetInt("launches", 1);
    EXPECT_EQ(Preferences::Default().File(), data.Path() / "preferences.db");
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "preferences.db"));
    EXPECT_EQ(Preferences::Default().GetInt("launches"), 1);
}

TEST_F(PreferencesFile, TheFileAndItsFolderAreTheOwnersOnly) {
    {
        Preferences p(file);
        p.SetInt("k", 1);
    }
    using std::filesystem::perms;
    // That is 0600 for the file and 0700 for its folder, which the store created itself.
    EXPECT_EQ(std::filesystem::status(file).permissions() & perms::all, perms::owner_read | perms::owner_write);
    EXPECT_EQ(std::filesystem::status(file.parent_path()).permissions() & perms::all, perms::owner_all);
}

TEST_F(PreferencesFile, ADamagedFileIsKeptWithItsLogAndAnEarlierCopyStays) {
    const std::string garbage(5000, 'z');
    std::filesystem::create_directories(file.parent_path());
    // The local log is a path and hides the fixture's log capture within this test.
    std::filesystem::path aside = file, log = file, logAside = file;
    aside += ".damaged";
    log += "-wal";
    // The name .damaged is already taken below, so the new copy gets -1, and its log carries the
    // same number to stay paired with it.
    logAside += ".damaged-1-wal";
    std::ofstream(aside, std::ios::binary) << "an earlier damaged file";
    std::ofstream(file, std::ios::binary) << garbage;
    std::ofstream(log, std::ios::binary) << "a log of the damaged file";
    { Preferences p(file); }
    EXPECT_EQ(DeviceTest::ReadFile(aside), "an earlier damaged file");
    std::filesystem::path second = file;
    second += ".damaged-1";
    EXPECT_EQ(DeviceTest::ReadFile(second), garbage);
    EXPECT_EQ(DeviceTest::ReadFile(logAside), "a log of the damaged file");
}
