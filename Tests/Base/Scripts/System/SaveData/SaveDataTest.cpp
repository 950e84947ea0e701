/*
 * Tests the saved records of the app, from the managers down through SaveData to the atomic file
 * writer, in a data folder made for each test. A save changes the values in memory at once and
 * reaches the disk on a worker thread, so tests read managers directly but step the engine until a
 * file holds the expected bytes. Replacing the engine stands for a restart: pending writes land
 * and the managers lose what they held. Reading tolerates bad input by falling back to defaults,
 * and a damaged file is also reported and set aside. A WarningLog has to exist before the action
 * whose warnings it collects.
 */
#include "Base/Scripts/System/SaveData/SaveData.h"
#include <gtest/gtest.h>
#include <unistd.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Scripts/System/KeyValueStore/LocalStore.h"
#include "Base/Scripts/System/SaveData/AtomicFile.h"
#include "Base/Scripts/System/SaveData/GetMinimumAppVersionSignal.h"
#include "Base/Scripts/System/SaveData/ImportantNewsSaveDataManager.h"
#include "Base/Scripts/System/SaveData/NeedUpdateSaveDataManager.h"
#include "Base/Scripts/System/SaveData/OptionSaveData.h"
#include "Base/Scripts/System/SaveData/OptionSaveDataManager.h"
#include "Base/Scripts/System/SaveData/PlayerSaveData.h"
#include "Base/Scripts/System/SaveData/PlayerSaveDataManager.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Tests/Base/Scripts/System/SaveData/SaveDataTestSupport.h"

namespace MyProject {
namespace {

using SaveDataTest::ReadBytes;
using SaveDataTest::WriteBytes;

// The UTF-8 byte order mark. Saved files start with it, but reading also accepts text without it.
const std::string kBom = "\xEF\xBB\xBF";

// Each case: an empty data folder and a running engine, whose managers start from nothing in memory.
class SaveDataFixture : public ::testing::Test {
protected:
    ~SaveDataFixture() override {
        // Let writes still in flight land in this folder before it goes.
        engine.reset();
    }
    // The order matters to the damaged-file test below, which expects the option warning before
    // the news warning.
    void LoadAll() {
        OptionSaveDataManager::Load();
        PlayerSaveDataManager::Load();
        ImportantNewsSaveDataManager::Load();
        NeedUpdateSaveDataManager::Load();
    }
    // Steps frames until the file holds the text (a write lands on a worker thread).
    bool WaitForFile(const std::string& name, const std::string& json) {
        // The whole content is compared, so an older record in the same file does not end the
        // wait. The result is false when the text never appears within the limit.
        return engine->RunUntil([&] { return ReadBytes(folder.File(name)) == kBom + json; }, 1000000);
    }

    // Declared before the engine, so the folder is created first and removed last.
    SaveDataTest::DataFolder folder;
    std::unique_ptr<Platform::Engine> engine = std::make_unique<Platform::Engine>();
};

TEST_F(SaveDataFixture, FreshInstallReadsTheDefaultsOfEveryRecord) {
    LoadAll();
    EXPECT_EQ(OptionSaveDataManager::BgmVolume(), 50);
    EXPECT_EQ(OptionSaveDataManager::SeVolume(), 100);
    EXPECT_EQ(OptionSaveDataManager::VoiceVolume(), 100);
    EXPECT_FALSE(OptionSaveDataManager::IsPlayAudioOnSilentMode());
    EXPECT_EQ(OptionSaveDataManager::ParentalGateDialogType(), ParentalGateDialogType::NORMAL);
    // The amount is the stored percentage as a fraction: 50 becomes 0.5.
    EXPECT_FLOAT_EQ(OptionSaveDataManager::BgmVolumeAmount(), 0.5f);
    EXPECT_EQ(PlayerSaveDataManager::WorkPlayCount(), 0);
    EXPECT_FALSE(ImportantNewsSaveDataManager::IsAlreadyRead("news-1"));
    EXPECT_FALSE(NeedUpdateSaveDataManager::MinimumAppVersion().has_value());
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << "loading creates no file";
}

TEST_F(SaveDataFixture, FilesHoldCompactJsonWithByteOrderMarkUnderTheirNames) {
    // The gate type is saved before the volumes, and the later Save does not mention it. The value
    // 2 expected in the file shows that Save carries the stored gate type along.
    OptionSaveDataManager::SaveParentalGateDialogType(ParentalGateDialogType::HARD);
    OptionSaveDataManager::Save(30, 40, 60, true);
    PlayerSaveDataManager::AddWorkPlayCountAndSave();
    ImportantNewsSaveDataManager::Read("お知らせ1");
    ImportantNewsSaveDataManager::Read("n2");
    // Initialize subscribes to the signal, and that subscription is what stores the version. A
    // signal sent earlier would find no receiver.
    NeedUpdateSaveDataManager::Initialize();
    Sorvel::MessageBroker::Send(GetMinimumAppVersionSignal{"1.2.10"});

    // The comparison is exact, so it also fixes the key order and the absence of spaces. The news
    // ids further down must appear as plain UTF-8, not as escapes.
    EXPECT_TRUE(WaitForFile("OptionSaveData.dat",
                            R"({"m_bgmVolume":30,"m_seVolume":40,"m_voiceVolume":60,"m_isPlayAudioOnSilentMode":true,"m_parentalGateDialogType":2})"))
        << ReadBytes(folder.File("OptionSaveData.dat"));
    EXPECT_TRUE(WaitForFile("PlayerSaveData.dat", R"({"m_workPlayCount":1})"));
    EXPECT_TRUE(WaitForFile("ImportantNewsSaveData.dat", R"({"m_ids":["お知らせ1","n2"]})"));
    EXPECT_TRUE(WaitForFile("NeedUpdateSaveData.dat", R"({"a":"1.2.10"})"));
}

TEST_F(SaveDataFixture, SavesSurviveARestart) {
    OptionSaveDataManager::Save(10, 20, 30, true);
    OptionSaveDataManager::SaveParentalGateDialogType(ParentalGateDialogType::HARD);
    // Sets the count straight to 10, the number from which a store review is asked for.
    PlayerSaveDataManager::MaxWorkPlayCountAndSave();
    ImportantNewsSaveDataManager::Read("a");
    NeedUpdateSaveDataManager::Initialize();
    Sorvel::MessageBroker::Send(GetMinimumAppVersionSignal{"3.1.0"});
    // The option file is not waited for here, so its last write may still be pending and has to
    // land while the engine is reset.
    ASSERT_TRUE(WaitForFile("NeedUpdateSaveData.dat", R"({"a":"3.1.0"})"));
    ASSERT_TRUE(WaitForFile("ImportantNewsSaveData.dat", R"({"m_ids":["a"]})"));
    ASSERT_TRUE(WaitForFile("PlayerSaveData.dat", R"({"m_workPlayCount":10})"));

    engine.reset();  // the process ends; the next one starts from nothing in memory
    engine = std::make_unique<Platform::Engine>();
    NeedUpdateSaveDataManager::Initialize();
    LoadAll();

    EXPECT_EQ(OptionSaveDataManager::BgmVolume(), 10);
    EXPECT_EQ(OptionSaveDataManager::SeVolume(), 20);
    EXPECT_EQ(OptionSaveDataManager::VoiceVolume(), 30);
    EXPECT_TRUE(OptionSaveDataManager::IsPlayAudioOnSilentMode());
    EXPECT_EQ(OptionSaveDataManager::ParentalGateDialogType(), ParentalGateDialogType::HARD);
    EXPECT_EQ(PlayerSaveDataManager::WorkPlayCount(), 10);
    EXPECT_TRUE(ImportantNewsSaveDataManager::IsAlreadyRead("a"));
    EXPECT_EQ(NeedUpdateSaveDataManager::MinimumAppVersion(), std::optional<std::string>("3.1.0"));
}

// One row of the format table: the raw bytes placed in the option file and the values the manager
// must report after loading them.
struct OptionCase {
    const char* name;
    // A std::string and not a C string, because one row contains a zero byte and needs its length
    // given explicitly.
    std::string bytes;
    int bgm, se, voice;
    bool silent;
    ParentalGateDialogType gate;
    bool warned;  // a damaged file is reported
};

// There are three outcomes. Blank text, or valid JSON that is no object, gives the defaults
// silently. An object is taken as it is, and a missing key reads as zero, not as its default, so
// {} gives volumes of 0 while an empty file gives 50, 100 and 100. Text that cannot be parsed, or
// a value of the wrong type or range, gives the defaults with a warning.
TEST_F(SaveDataFixture, ReadingTheOptionFileFollowsTheFormatRules) {
    const auto N = ParentalGateDialogType::NORMAL;
    // The two large integers would look harmless if they were cut to 32 bits: 4294967296 is 2^32
    // and would become 0, and 18446744073709551615 is 2^64 - 1 and would become -1. Both must be
    // refused as out of range.
    const std::vector<OptionCase> cases = {
        {"empty file gives defaults", "", 50, 100, 100, false, N, false},
        {"blank file gives defaults", kBom + " \r\n\t ", 50, 100, 100, false, N, false},
        {"empty object gives zero values", kBom + "{}", 0, 0, 0, false, ParentalGateDialogType::NONE, false},
        {"no mark, keys reordered, unknown key ignored",
         R"({"m_parentalGateDialogType":2,"x":[1],"m_seVolume":7,"m_bgmVolume":5,"m_voiceVolume":9,"m_isPlayAudioOnSilentMode":true})", 5, 7, 9,
         true, ParentalGateDialogType::HARD, false},
        {"JSON that is no object gives defaults", kBom + "[1,2]", 50, 100, 100, false, N, false},
        {"null gives defaults", "null", 50, 100, 100, false, N, false},
        {"cut-off text gives defaults", kBom + R"({"m_bgmVolume":3)", 50, 100, 100, false, N, true},
        {"wrong value type gives defaults", R"({"m_bgmVolume":"loud"})", 50, 100, 100, false, N, true},
        {"out of range integer gives defaults", R"({"m_bgmVolume":4294967296})", 50, 100, 100, false, N, true},
        {"an integer that would wrap to a small one gives defaults", R"({"m_bgmVolume":18446744073709551615})", 50, 100, 100, false, N, true},
        {"binary garbage gives defaults", std::string("\x00\xff\xfe{", 4), 50, 100, 100, false, N, true},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new log for each row, so a warning from an earlier row cannot count for this one.
        SaveDataTest::WarningLog log;
        WriteBytes(folder.File("OptionSaveData.dat"), c.bytes);
        // Every call reads the option file again, unlike the load of the minimum version, which
        // keeps what it already has.
        OptionSaveDataManager::Load();
        EXPECT_EQ(OptionSaveDataManager::BgmVolume(), c.bgm);
        EXPECT_EQ(OptionSaveDataManager::SeVolume(), c.se);
        EXPECT_EQ(OptionSaveDataManager::VoiceVolume(), c.voice);
        EXPECT_EQ(OptionSaveDataManager::IsPlayAudioOnSilentMode(), c.silent);
        EXPECT_EQ(OptionSaveDataManager::ParentalGateDialogType(), c.gate);
        EXPECT_EQ(!log.Lines().empty(), c.warned);
    }
}

TEST_F(SaveDataFixture, ADamagedFileDoesNotKeepTheOtherFilesFromLoading) {
    SaveDataTest::WarningLog log;
    WriteBytes(folder.File("OptionSaveData.dat"), "{\"m_bgmVolume\":");
    WriteBytes(folder.File("PlayerSaveData.dat"), kBom + R"({"m_workPlayCount":4})");
    // A single number among the strings makes the whole list unreadable, so the valid "x" is
    // dropped as well.
    WriteBytes(folder.File("ImportantNewsSaveData.dat"), R"({"m_ids":["x",3]})");
    WriteBytes(folder.File("NeedUpdateSaveData.dat"), R"({"a":"2.0"})");
    NeedUpdateSaveDataManager::Initialize();
    LoadAll();
    EXPECT_EQ(OptionSaveDataManager::BgmVolume(), 50);
    EXPECT_EQ(PlayerSaveDataManager::WorkPlayCount(), 4);
    EXPECT_FALSE(ImportantNewsSaveDataManager::IsAlreadyRead("x"));
    EXPECT_EQ(NeedUpdateSaveDataManager::MinimumAppVersion(), std::optional<std::string>("2.0"));
    const auto lines = log.Lines();
    // Only the two damaged files warn, in the order in which LoadAll reads them, and each message
    // contains the display name of its record.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("オプションセーブデータ"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("重要なお知らせセーブデータ"), std::string::npos) << lines[1];
}

TEST_F(SaveDataFixture, StoreReviewIsAskedFromTheTenthWorkUntilReset) {
    // Nine works leave the count one short of the threshold; the tenth reaches it.
    for (int i = 0; i < 9; ++i) PlayerSaveDataManager::AddWorkPlayCountAndSave();
    EXPECT_FALSE(PlayerSaveDataManager::IsStoreReview());
    PlayerSaveDataManager::AddWorkPlayCountAndSave();
    EXPECT_TRUE(PlayerSaveDataManager::IsStoreReview());
    PlayerSaveDataManager::ResetWorkPlayCountAndSave();
    EXPECT_FALSE(PlayerSaveDataManager::IsStoreReview());
    // Eleven saves (nine, one and the reset) were started without a frame between them, and the
    // file must end with the value of the last.
    EXPECT_TRUE(WaitForFile("PlayerSaveData.dat", R"({"m_workPlayCount":0})")) << "the last of the overlapping saves wins";
}

TEST_F(SaveDataFixture, ReadingANewsIdTwiceKeepsBothEntries) {
    ImportantNewsSaveDataManager::Read("n");
    // Read appends without looking for the id, so the saved list grows with each call.
    ImportantNewsSaveDataManager::Read("n");
    EXPECT_TRUE(ImportantNewsSaveDataManager::IsAlreadyRead("n"));
    // Ids are compared exactly, including upper and lower case.
    EXPECT_FALSE(ImportantNewsSaveDataManager::IsAlreadyRead("N"));
    EXPECT_TRUE(WaitForFile("ImportantNewsSaveData.dat", R"({"m_ids":["n","n"]})"));
}

TEST(OptionSaveDataManager, VolumeAmountsCutSliderValuesToWholePercent) {
    // The fraction is cut before dividing by 100: 49.9 becomes 49 and then 0.49. The cut goes
    // toward zero, so -1.5 becomes -1 and then -0.01, where rounding down would give -0.02.
    // Negative input is not clamped.
    EXPECT_FLOAT_EQ(OptionSaveDataManager::GetVolumeAmount(49.9f), 0.49f);
    EXPECT_FLOAT_EQ(OptionSaveDataManager::GetVolumeAmount(100), 1.0f);
    EXPECT_FLOAT_EQ(OptionSaveDataManager::GetVolumeAmount(0.99f), 0.0f);
    EXPECT_FLOAT_EQ(OptionSaveDataManager::GetVolumeAmount(-1.5f), -0.01f);
}

TEST_F(SaveDataFixture, GateTypeSurvivesALaterVolumeSaveAndResetRestoresAll) {
    // NONE is stored as 0 and the default NORMAL as 1, so a volume save that started from a fresh
    // record would show up as a 1 in the file.
    OptionSaveDataManager::SaveParentalGateDialogType(ParentalGateDialogType::NONE);
    OptionSaveDataManager::Save(1, 2, 3, false);
    EXPECT_TRUE(WaitForFile("OptionSaveData.dat",
                            R"({"m_bgmVolume":1,"m_seVolume":2,"m_voiceVolume":3,"m_isPlayAudioOnSilentMode":false,"m_parentalGateDialogType":0})"));
    OptionSaveDataManager::ResetToDefaultAndSave();
    EXPECT_EQ(OptionSaveDataManager::ParentalGateDialogType(), ParentalGateDialogType::NORMAL);
    EXPECT_TRUE(WaitForFile("OptionSaveData.dat",
                            R"({"m_bgmVolume":50,"m_seVolume":100,"m_voiceVolume":100,"m_isPlayAudioOnSilentMode":false,"m_parentalGateDialogType":1})"));
}

TEST_F(SaveDataFixture, MinimumVersionReceivedBeforeTheStartUpLoadIsKept) {
    WriteBytes(folder.File("NeedUpdateSaveData.dat"), kBom + R"({"a":"1.0.0"})");
    NeedUpdateSaveDataManager::Initialize();
    NeedUpdateSaveDataManager::Initialize();  // subscribed once only
    int saves = 0;
    auto counter = Sorvel::MessageBroker::Add<GetMinimumAppVersionSignal>([&](const GetMinimumAppVersionSignal&) { ++saves; });
    // The signal arrives while the file still holds 1.0.0 and nothing has been loaded. It sets
    // 2.0.0 in memory and starts a save, and the late Load must not put the older version back.
    Sorvel::MessageBroker::Send(GetMinimumAppVersionSignal{"2.0.0"});
    counter->Dispose();
    EXPECT_EQ(saves, 1);
    NeedUpdateSaveDataManager::Load();  // the start-up load comes late
    EXPECT_EQ(NeedUpdateSaveDataManager::MinimumAppVersion(), std::optional<std::string>("2.0.0"));
    ASSERT_TRUE(WaitForFile("NeedUpdateSaveData.dat", R"({"a":"2.0.0"})"));

    // The file now differs from memory. A Load that read it again would report 9.9.9.
    WriteBytes(folder.File("NeedUpdateSaveData.dat"), R"({"a":"9.9.9"})");
    NeedUpdateSaveDataManager::Load();
    EXPECT_EQ(NeedUpdateSaveDataManager::MinimumAppVersion(), std::optional<std::string>("2.0.0")) << "the file is read once";
}

TEST_F(SaveDataFixture, DeleteRemovesTheFileAndGoesBackToDefaultsWithoutSaving) {
    OptionSaveDataManager::SaveBgmVolume(7);
    // The file has to be on disk first, so that Delete removes a real file here. Deleting while a
    // save is still pending is covered by the next test.
    ASSERT_TRUE(engine->RunUntil([&] { return std::filesystem::exists(folder.File("OptionSaveData.dat")); }, 1000000));
    OptionSaveDataManager::Delete();
    EXPECT_EQ(OptionSaveDataManager::BgmVolume(), 50);
    EXPECT_FALSE(std::filesystem::exists(folder.File("OptionSaveData.dat")));
    PlayerSaveDataManager::Delete();  // no file: nothing happens
    // Neither Delete writes the defaults back, so the folder ends up empty.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(SaveDataFixture, ASaveStillInFlightDoesNotBringADeletedFileBack) {
    // Whether the worker writes before, during or after Delete depends on timing, so the race is
    // repeated. The file must be gone in each round.
    for (int i = 0; i < 20; ++i) {
        SaveData file("テスト", "Pending");
        PlayerSaveData data;
        data.SetWorkPlayCount(i);
        Platform::Task<> write = file.SaveAsync(data);
        file.Delete();
        // Checking before the write has finished would prove nothing, since the file could still
        // appear afterwards.
        ASSERT_TRUE(engine->RunUntil([&] { return write.IsCompleted(); }, 1000000));
        ASSERT_FALSE(std::filesystem::exists(folder.File("Pending.dat"))) << "round " << i;
    }
}

TEST_F(SaveDataFixture, OverlappingSavesLeaveTheLatestRecordInTheFile) {
    SaveData file("テスト", "Overlap");
    std::vector<Platform::Task<>> writes;
    // All fifty saves start without a frame between them, so their writes compete for the same
    // file.
    for (int i = 1; i <= 50; ++i) {
        PlayerSaveData data;
        data.SetWorkPlayCount(i);
        writes.push_back(file.SaveAsync(data));
    }
    // Every task is waited for, not just the last one started, because an older write that
    // finished late could otherwise replace record 50 after the check.
    ASSERT_TRUE(engine->RunUntil([&] {
        for (auto& w : writes) {
            if (!w.IsCompleted()) return false;
        }
        return true;
    }, 1000000));
    EXPECT_EQ(ReadBytes(folder.File("Overlap.dat")), kBom + R"({"m_workPlayCount":50})");
    EXPECT_EQ(file.Load<PlayerSaveData>().WorkPlayCount(), 50);
}

TEST_F(SaveDataFixture, AFailedWriteIsAWarningAndKeepsTheValuesInMemory) {
    SaveDataTest::WarningLog log;
    // A file cannot replace a folder that has something in it, so the entry inside makes the write
    // fail at its target.
    std::filesystem::create_directories(folder.File("PlayerSaveData.dat") / "blocker");  // a folder where the file should go
    SaveData file("プレイヤーセーブデータ", "PlayerSaveData");
    PlayerSaveData data;
    data.SetWorkPlayCount(3);
    Platform::Task<> write = file.SaveAsync(data);
    ASSERT_TRUE(engine->RunUntil([&] { return write.IsCompleted(); }, 1000000));
    // The failure is reported in the log and not through the task, so a caller that never looks at
    // the result misses no exception.
    EXPECT_NO_THROW(write.GetResult());
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("「プレイヤーセーブデータ」の保存に失敗しました"), std::string::npos) << lines[0];
    // The folder that blocks the write must be the only entry left; a remaining temporary would
    // show up under another name.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        EXPECT_EQ(entry.path().filename(), "PlayerSaveData.dat") << "no temporary file is left behind";
    }
}

TEST_F(SaveDataFixture, ADamagedFileIsKeptBeforeTheDefaultsReplaceIt) {
    SaveDataTest::WarningLog log;
    // The two damaged texts differ, so each copy can be matched to the round that made it.
    const std::string first = "{\"m_bgmVolume\":", second = "{\"m_bgmVolume\": tru";
    for (const std::string& damaged : {first, second}) {
        WriteBytes(folder.File("OptionSaveData.dat"), damaged);
        // Each round stands for one start of the app that finds a damaged file and then saves over
        // it.
        OptionSaveDataManager::Reinitialize();
        OptionSaveDataManager::Load();
        OptionSaveDataManager::SaveBgmVolume(30);
        // The load may write the defaults before the volume is saved: wait for the last write, else it
        // can land on the next round's damaged file.
        ASSERT_TRUE(engine->RunUntil([&] { return ReadBytes(folder.File("OptionSaveData.dat")).find("\"m_bgmVolume\":30") != std::string::npos; },
                                     1000000));
    }
    // The first copy takes the plain suffix. In the second round that name is in use, so the next
    // copy gets -1 added.
    EXPECT_EQ(ReadBytes(folder.File("OptionSaveData.dat.damaged")), first);
    EXPECT_EQ(ReadBytes(folder.File("OptionSaveData.dat.damaged-1")), second) << "an earlier copy is not overwritten";
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("OptionSaveData.dat.damaged"), std::string::npos) << lines[0];
}

// Starts that never save (a child who only looks) must not pile up copies of one damaged file.
TEST_F(SaveDataFixture, ADamagedFileIsSetAsideOnceAndWarnedAboutOnce) {
    SaveDataTest::WarningLog log;
    WriteBytes(folder.File("OptionSaveData.dat"), "{\"m_bgmVolume\":");
    // The first start moves the damaged file aside. The other two find no option file, which is
    // the normal state of a fresh install and causes neither a copy nor a warning.
    for (int start = 0; start < 3; ++start) {
        OptionSaveDataManager::Reinitialize();
        OptionSaveDataManager::Load();
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) names.push_back(entry.path().filename().string());
    // The listing also shows that the file was moved, not copied, and that loading alone wrote no
    // defaults in its place.
    EXPECT_EQ(names, std::vector<std::string>{"OptionSaveData.dat.damaged"});
    EXPECT_EQ(ReadBytes(folder.File("OptionSaveData.dat.damaged")), "{\"m_bgmVolume\":");
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(SaveDataFixture, AFolderInPlaceOfTheFileReadsAsEmptyWithAWarning) {
    SaveDataTest::WarningLog log;
    std::filesystem::create_directories(folder.File("PlayerSaveData.dat"));
    SaveData file("プレイヤーセーブデータ", "PlayerSaveData");
    // The text starts as something other than empty, so the comparison below can only pass if
    // LoadJson really returned an empty string.
    std::string text = "not read";
    EXPECT_NO_THROW(text = file.LoadJson());
    EXPECT_EQ(text, "");
    EXPECT_EQ(file.Load<PlayerSaveData>().WorkPlayCount(), 0);
    const auto lines = log.Lines();
    // Both reads above meet the folder, so the test asks for at least one warning and leaves their
    // number open.
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find(folder.File("PlayerSaveData.dat").string()), std::string::npos) << lines[0];
}

TEST_F(SaveDataFixture, TemporariesOfKilledSavesGoAtStartUpAndNothingElse) {
    // Temporaries are named after the save file, the process id and a further number. With the id
    // of this process, the name looks like a write that is still running.
    const std::string own = "PlayerSaveData.dat.tmp-" + std::to_string(::getpid()) + "-7";
    // The rule is that the id belongs to another process, not that the process has ended: the name
    // with id 1 must go too.
    const char* stale[] = {"PlayerSaveData.dat.tmp-999999999-1", "PlayerSaveData.dat.tmp-1-12"};
    // These must stay: the temporary of a different record, a copy that was set aside, and the
    // save itself.
    const char* kept[] = {"OptionSaveData.dat.tmp-999999999-1", "PlayerSaveData.dat.damaged", "PlayerSaveData.dat"};
    for (const char* name : stale) WriteBytes(folder.File(name), "half");
    for (const char* name : kept) WriteBytes(folder.File(name), "keep");
    WriteBytes(folder.File(own), "in flight");
    // Creating the object is what clears the temporaries, so all files must be in place before
    // this line.
    SaveData file("プレイヤーセーブデータ", "PlayerSaveData");
    for (const char* name : stale) EXPECT_FALSE(std::filesystem::exists(folder.File(name))) << name;
    for (const char* name : kept) EXPECT_TRUE(std::filesystem::exists(folder.File(name))) << name;
    EXPECT_TRUE(std::filesystem::exists(folder.File(own))) << "a write of this process may be in flight";
}

// The data folder may hold files of others, so nothing narrows it as a whole: a save or record an earlier
// build left readable by others is narrowed when the app reads it.
TEST(AtomicFile, ASaveOrRecordLeftReadableByOthersIsNarrowedWhenRead) {
    SaveDataTest::DataFolder folder;
    struct Case {
        const char* name;
        std::filesystem::path file;
        std::function<void()> read;
    };
    // Saves and records are read through different classes, and each must narrow its file by
    // itself. LocalStore is given the path without .json.
    const Case cases[] = {
        {"a save", folder.File("PlayerSaveData.dat"), [] { SaveData("プレイヤーセーブデータ", "PlayerSaveData").LoadJson(); }},
        {"a record", folder.File("u1/p1/record.json"), [] { LocalStore::LoadJson("u1/p1/record"); }},
    };
    using std::filesystem::perms;
    for (const Case& c : cases) {
        AtomicFile::Write(c.file, "{}");
        // Write makes the file private to its owner, so the wider mode has to be set afterwards to
        // imitate an older file.
        std::filesystem::permissions(c.file, perms(0644));
        c.read();
        // The mask keeps just the nine permission bits. After the read, 0644 must have become
        // 0600.
        EXPECT_EQ(std::filesystem::status(c.file).permissions() & perms::all, perms::owner_read | perms::owner_write) << c.name;
    }
}

TEST(AtomicFile, ReplacesTheWholeFileAndCreatesMissingFolders) {
    SaveDataTest::DataFolder folder;
    const auto path = folder.File("a/b/c.dat");
    // The longer text goes first on purpose: writing over it in place without cutting the file
    // would leave "second longer text".
    AtomicFile::Write(path, "first, longer text");
    AtomicFile::Write(path, "second");
    EXPECT_EQ(ReadBytes(path), "second");
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(path.parent_path())) ++files;
    // One file after two writes means that neither left a temporary beside the target.
    EXPECT_EQ(files, 1u);
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(path).permissions() & perms::all, perms::owner_read | perms::owner_write);
    // Both folders that Write had to create must be open to the owner alone, not just the
    // innermost one.
    for (const auto& made : {folder.File("a"), folder.File("a/b")}) {
        EXPECT_EQ(std::filesystem::status(made).permissions() & perms::all, perms::owner_all) << made;
    }
}

}  // namespace
}  // namespace MyProject
