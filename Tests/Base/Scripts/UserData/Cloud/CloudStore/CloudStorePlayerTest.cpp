/*
 * Exercises a cloud-backed player against a local document store, comparing what the player
 * reports from memory with what the documents hold after each operation. The fixture creates one
 * player for user "u" through the manager; the manager works through a wrapper that can fail
 * commits or reads on request and counts commits, while the checks read the same store directly.
 * Operations return pending results that Done resolves. A refused store operation shows up as
 * false or as an exception, and its message also reaches the signal list through the message
 * broker, so failure tests check the result, the list and the untouched data together.
 */
#include <gtest/gtest.h>

#include "Base/Scripts/System/ErrorSignal/ErrorSignal.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreManager.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStorePlayer.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreSelectionWorkRecord.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreThemeWorkRecord.h"
#include "Base/Scripts/UserData/Interface/IPlayerAchievement.h"
#include "Base/Scripts/UserData/Interface/IPlayerState.h"
#include "Base/Scripts/UserData/Interface/ISelectionWorkPlayLog.h"
#include "Base/Scripts/UserData/Interface/ISelectionWorkRecord.h"
#include "Base/Scripts/UserData/Interface/IThemeWorkRecord.h"
#include "Base/Scripts/UserData/Interface/IWorkPlayCount.h"
#include "Base/Scripts/UserData/Interface/WorkPlayCountCreator.h"
#include "Base/Scripts/UserData/UserDataTestSupport.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"

using namespace MyProject;
using Platform::Cloud::Map;
using Platform::Cloud::Value;
using UserDataTest::Done;

namespace {

class CloudStorePlayerTest : public ::testing::Test {
protected:
    Platform::Engine engine;  // the progress keys are the engine's
    UserDataTest::LocalStore local;
    UserDataTest::PlayTimeStore playTime;
    // Wraps the store owned by the member above, and the manager below is built on this wrapper.
    // Members are initialised in declaration order, so local, flaky and manager must keep this
    // sequence.
    std::shared_ptr<UserDataTest::FlakyStore> flaky = std::make_shared<UserDataTest::FlakyStore>(local.store);
    CloudStoreManager manager{Platform::Cloud::DocumentDatabase(flaky)};
    std::shared_ptr<CloudStorePlayer> player;
    std::vector<std::string> signals;
    std::shared_ptr<Sorvel::IDisposable> subscription;

    // Subscribes before the player is created, so an error raised during creation is recorded as
    // well. The cast to the concrete type gives the tests the Internal loaders used below. If the
    // final assertion fails, GoogleTest skips the test body but still runs TearDown.
    void SetUp() override {
        Platform::Log::SetEcho(false);
        subscription = Sorvel::MessageBroker::Add<ErrorSignal>([this](const ErrorSignal& s) { signals.push_back(s.Message()); });
        CloudStoreUser user("u", manager, CloudStorePlayer::Factory(manager, playTime.context));
        const std::string id = Done(user.AddPlayer("はな", 1, 2, 0));
        player = std::dynamic_pointer_cast<CloudStorePlayer>(Done(user.GetPlayer(id)));
        ASSERT_NE(player, nullptr);
    }
    // The handler captures this, so it has to be removed from the broker before the fixture is
    // destroyed; otherwise a later signal would reach a dead object.
    void TearDown() override {
        subscription->Dispose();
        Platform::Log::SetEcho(true);
    }

    // Path of the document that holds the progress maps. The selection records, theme records and
    // day counts are collections beneath it.
    std::string Play() const { return "play/v1/users/u/players/" + player->PlayerId(); }
    // Reads through local.db instead of the manager's database, so the answer is what was
    // committed and never the player's memory, and the wrapper's commit counter is not involved.
    Map Stored(const std::string& path) { return Done(local.db.Document(path).GetAsync()).Data(); }
    bool Exists(const std::string& path) { return Done(local.db.Document(path).GetAsync()).Exists(); }
    Map Progress(const char* map = "selectionWorkProgress") { return Stored(Play()).at(map).AsMap(); }
    // Gives the test a record object it can hand back to the player and inspect afterwards. Calls
    // that pass nullptr instead leave it to the player to read the record from the store.
    std::shared_ptr<CloudStoreSelectionWorkRecord> Record(const std::string& workId) { return Done(player->LoadSelectionWorkRecordInternal(workId)); }
};

// Progress of a selection work counts cleared missions and is not the mission number: clearing
// mission 3 of an untouched work gives 1.
TEST_F(CloudStorePlayerTest, ClearingAMissionStoresTheLogTheRecordAndTheProgress) {
    AddPlayLogResult result = Done(player->AddSelectionWorkPlayLog("w1", 3, WorkResult::AllCorrect, nullptr));
    EXPECT_EQ(result.progress, 1);
    EXPECT_EQ(player->GetSelectionWorkProgress("w1"), 1);
    EXPECT_EQ(Progress().at("w1_progress").AsInt32(), 1);
    // The seal entry appears only once the whole work is cleared, so after one mission the key
    // must be missing altogether, not merely zero.
    EXPECT_EQ(Progress().count("w1_seal"), 0u);

    const Map record = Stored(Play() + "/selectionWorkRecords/w1");
    EXPECT_TRUE(record.at("complete3").AsBool());
    EXPECT_FALSE(record.at("complete2").AsBool());
    // The record keeps one list per mission, and its elements are references to separate log
    // documents, not the logs themselves. The reference is followed to read the log.
    const auto& logs = record.at("playLogs3").AsArray();
    ASSERT_EQ(logs.size(), 1u);
    const std::string logPath = *logs[0].AsReference();
    const Map log = Stored(logPath);
    EXPECT_EQ(log.at("a").AsString(), "w1");
    EXPECT_EQ(log.at("b").AsInt32(), 3);
    EXPECT_EQ(log.at("d").AsInt32(), 0);

    // The result stays tied to the log it created: each call rewrites the seal in that stored
    // document, which started at 0, so 5 is replaced by 7.
    result.setSeal(5);
    result.setSeal(7);
    EXPECT_EQ(Stored(logPath).at("d").AsInt32(), 7) << "the last seal wins";
}

// Mission 2 is cleared first, so progress is 1 before the loop starts. Each case then adds a log
// without clearing anything new, either because the mission is already complete or because the
// result does not complete it.
TEST_F(CloudStorePlayerTest, ReplaysAndUnfinishedPlaysAddLogsWithoutChangingProgress) {
    auto record = Record("w1");
    ASSERT_EQ(Done(player->AddSelectionWorkPlayLog("w1", 2, WorkResult::FewMistakes, record)).progress, 1);
    struct Case {
        const char* what;
        int32_t mission;
        WorkResult result;
    } cases[] = {{"replay of a cleared mission", 2, WorkResult::ManyMistakes},
                 {"cancelled", 4, WorkResult::Cancel},
                 {"failed", 5, WorkResult::Failure}};
    for (const Case& c : cases) {
        // Missions are numbered from 1 while the lists in memory are indexed from 0, so mission 2
        // uses index 1.
        const size_t logsBefore = record->Entity().playLogs[c.mission - 1].size();
        const int commitsBefore = flaky->commits;
        // The version is compared rather than the value, because writing the same progress again
        // would leave the value equal and go unnoticed.
        const uint64_t playVersion = Done(local.db.Document(Play()).GetAsync()).Version();
        EXPECT_EQ(Done(player->AddSelectionWorkPlayLog("w1", c.mission, c.result, record)).progress, 1) << c.what;
        EXPECT_EQ(record->Entity().playLogs[c.mission - 1].size(), logsBefore + 1) << c.what;
        EXPECT_EQ(flaky->commits, commitsBefore + 1) << c.what << ": the log and the record in one commit";
        EXPECT_EQ(Done(local.db.Document(Play()).GetAsync()).Version(), playVersion) << c.what << ": no progress write";
    }
    // Indexes 3 and 4 are missions 4 and 5, the cancelled and the failed one.
    EXPECT_FALSE(record->Completes()[3]);
    EXPECT_FALSE(record->Completes()[4]);
    const Map stored = Stored(Play() + "/selectionWorkRecords/w1");
    // One log from the first clear and one from the replay. The replay's weaker result still earns
    // its own entry.
    EXPECT_EQ(stored.at("playLogs2").AsArray().size(), 2u);
    EXPECT_FALSE(stored.at("complete4").AsBool());
}

// A selection work has ten missions. After nine clears the progress map has no seal entry; the
// tenth brings progress to 10 and adds the entry with value 0 as the mark of a fully cleared work.
TEST_F(CloudStorePlayerTest, TheLastOpenMissionWritesTheFullCountAndTheSealEntry) {
    auto record = Record("w1");
    for (int mission = 1; mission <= 9; ++mission) Done(player->AddSelectionWorkPlayLog("w1", mission, WorkResult::AllCorrect, record));
    EXPECT_EQ(Progress().count("w1_seal"), 0u);
    EXPECT_EQ(Done(player->AddSelectionWorkPlayLog("w1", 10, WorkResult::AllCorrect, record)).progress, 10);
    EXPECT_EQ(Progress().at("w1_progress").AsInt32(), 10);
    EXPECT_EQ(Progress().at("w1_seal").AsInt32(), 0);
}

// Unlike missions, theme stages are completed cumulatively: clearing stage 5 after stage 2 also
// marks 3 and 4, so progress is 5 although only two plays were logged. Stage 6, at index 5, stays
// open and no finish time is set.
TEST_F(CloudStorePlayerTest, ThemeStagesCompleteWithoutGapsAndFinishOnce) {
    auto theme = Done(player->LoadThemeWorkRecordInternal("t1"));
    Done(player->AddThemeWorkPlayLog("t1", 2, "w1", 1, WorkResult::AllCorrect, theme));
    EXPECT_EQ(Done(player->AddThemeWorkPlayLog("t1", 5, "w2", 4, WorkResult::AllCorrect, theme)).progress, 5);
    for (int stage = 1; stage <= 5; ++stage) EXPECT_TRUE(theme->Completes()[stage - 1]) << stage;
    EXPECT_FALSE(theme->Completes()[5]);
    EXPECT_FALSE(theme->FinishedAt().has_value());

    auto fresh = Done(player->LoadThemeWorkRecordInternal("t2"));
    // A single clear of stage 40 on an untouched theme completes every stage from 1 to 40, which
    // finishes the theme. The finish time and the seal entry are therefore both written by this
    // one call.
    EXPECT_EQ(Done(player->AddThemeWorkPlayLog("t2", 40, "w3", 2, WorkResult::AllCorrect, nullptr)).progress, 40);
    const Map stored = Stored(Play() + "/themeWorkRecords/t2");
    EXPECT_TRUE(stored.at("complete1").AsBool());
    EXPECT_TRUE(stored.at("complete40").AsBool());
    const auto finishedAt = stored.at("finishedAt").AsTimestamp();
    ASSERT_TRUE(finishedAt.has_value());
    EXPECT_EQ(Progress("themeWorkProgress").at("t2_seal").AsInt32(), 0);

    auto loaded = Done(player->LoadThemeWorkRecordInternal("t2"));
    // Stage 40 is cleared a second time, now with a record that already carries a finish time. The
    // log is added but the stored time must stay as it was.
    Done(player->AddThemeWorkPlayLog("t2", 40, "w3", 2, WorkResult::AllCorrect, loaded));
    EXPECT_EQ(Stored(Play() + "/themeWorkRecords/t2").at("finishedAt").AsTimestamp(), finishedAt) << "stamped by the first completion only";
    const Map log = Stored(*Stored(Play() + "/themeWorkRecords/t2").at("playLogs40").AsArray()[0].AsReference());
    EXPECT_EQ(log.at("a").AsString(), "t2");
    EXPECT_EQ(log.at("c").AsString(), "w3");
    EXPECT_EQ(log.at("d").AsInt32(), 2);
}

// Loading tolerates a finish time of the wrong type, since the value is converted only when
// FinishedAt is called. Saving must carry the raw value along, so that a play does not silently
// erase data the code cannot interpret.
TEST_F(CloudStorePlayerTest, AFinishTimeThatIsNoTimeStampIsRefusedWhenAskedAndKeptWhenTheRecordIsSaved) {
    const std::string path = Play() + "/themeWorkRecords/t1";
    ThemeWorkRecordEntity finished;
    finished.CompleteAllForDebug(40);
    Map fields = finished.ToMap();
    // Replaces the field in an otherwise valid, fully completed record, so the type of this one
    // value is all that can cause the exception.
    fields.insert_or_assign("finishedAt", Value(std::string("someday")));
    Done(local.db.Document(path).SetAsync(fields));

    auto theme = Done(player->LoadThemeWorkRecordInternal("t1"));
    EXPECT_THROW(theme->FinishedAt(), Platform::InvalidCastException);
    Done(player->AddThemeWorkPlayLog("t1", 40, "w1", 1, WorkResult::AllCorrect, theme));
    EXPECT_EQ(Stored(path).at("finishedAt").AsString(), "someday") << "neither dropped nor stamped anew";
}

// Valid numbers run from 1 to 10 for missions and from 1 to 40 for stages; 11, 0 and 41 lie just
// outside. The seal value itself is stored as given, including -1.
TEST_F(CloudStorePlayerTest, SealsAreStoredInTheRecordAndNumbersOutsideTheWorkAreRefused) {
    auto record = Record("w1");
    EXPECT_TRUE(Done(player->UpdateSelectionWorkMissionSeal("w1", 4, 12, record)));
    EXPECT_EQ(record->Seals()[3], 12);
    EXPECT_EQ(Stored(Play() + "/selectionWorkRecords/w1").at("seal4").AsInt32(), 12);
    // No record exists for t1 yet and none is passed in, so setting a seal also creates the record
    // document.
    EXPECT_TRUE(Done(player->UpdateThemeWorkStageSeal("t1", 40, -1, nullptr)));
    EXPECT_EQ(Stored(Play() + "/themeWorkRecords/t1").at("seal40").AsInt32(), -1);

    EXPECT_THROW(Done(player->UpdateSelectionWorkMissionSeal("w1", 11, 1, record)), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(Done(player->UpdateThemeWorkStageSeal("t1", 0, 1, nullptr)), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(Done(player->AddSelectionWorkPlayLog("w9", 11, WorkResult::AllCorrect, nullptr)), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(Done(player->AddThemeWorkPlayLog("t9", 41, "w", 1, WorkResult::AllCorrect, nullptr)), Platform::ArgumentOutOfRangeException);
    // The range check has to come before the commit. Were it made later, a refused play would
    // leave a record behind for a work that was never played.
    EXPECT_FALSE(Exists(Play() + "/selectionWorkRecords/w9")) << "refused before the record is written";
    EXPECT_FALSE(Exists(Play() + "/themeWorkRecords/t9"));
    // Without completion there is simply no list for the number.
    EXPECT_EQ(Done(player->AddSelectionWorkPlayLog("w8", 0, WorkResult::Cancel, nullptr)).progress, 0);
    // Mission 0 with a cancelled result is not refused: the record document is written although
    // progress stays 0. With a completing result, an out-of-range number throws, as mission 11
    // does above.
    EXPECT_TRUE(Exists(Play() + "/selectionWorkRecords/w8"));
}

TEST_F(CloudStorePlayerTest, RecordsAndCountsFromElsewhereAreRefused) {
    // Implements the three interfaces without being one of the player's own types. The player
    // accepts interface pointers but needs its concrete records to write them, so a substitute has
    // to fail with an exception instead of being stored in part.
    struct Foreign final : ISelectionWorkRecord, IThemeWorkRecord, IWorkPlayCount {
        std::string id = "w1";
        std::array<bool, 40> completes{};
        std::array<int32_t, 40> seals{};
        const std::string& WorkId() const override { return id; }
        std::span<const bool> Completes() const override { return completes; }
        std::span<const int32_t> Seals() const override { return seals; }
        void SetSeal(int32_t, int32_t) override {}
        std::optional<std::chrono::system_clock::time_point> FinishedAt() const override { return std::nullopt; }
        int32_t Count() const override { return 0; }
        void AddCount() override {}
    };
    auto foreign = std::make_shared<Foreign>();
    EXPECT_THROW(Done(player->AddSelectionWorkPlayLog("w1", 1, WorkResult::AllCorrect, foreign)), Platform::InvalidCastException);
    EXPECT_THROW(Done(player->UpdateThemeWorkStageSeal("t1", 1, 1, foreign)), Platform::InvalidCastException);
    EXPECT_THROW(Done(player->UpdateWorkPlayCount("2024-05-01", foreign)), Platform::InvalidCastException);
}

// A day without a document loads as a null pointer, not as a count of zero, so callers have to
// create the first count themselves.
TEST_F(CloudStorePlayerTest, DayCountsStartEmptyAndGrowByOnePerUpdate) {
    EXPECT_EQ(Done(player->LoadWorkPlayCount("2024-05-01")), nullptr);
    auto count = WorkPlayCountCreator::Create();
    // The update does the counting: it raises the passed object from 0 to 1 and stores the result.
    // Callers must not add the play themselves, or it would be counted twice.
    EXPECT_TRUE(Done(player->UpdateWorkPlayCount("2024-05-01", count)));
    EXPECT_EQ(count->Count(), 1);
    EXPECT_EQ(Stored(Play() + "/workPlayCounts/2024-05-01").at("a").AsInt32(), 1);

    auto loaded = Done(player->LoadWorkPlayCount("2024-05-01"));
    ASSERT_NE(loaded, nullptr);
    // Continues from the stored 1 and reaches 2, while the fresh object for the next day starts at
    // 0 and ends at 1. The combined load returns both, keyed by day.
    EXPECT_TRUE(Done(player->UpdateWorkPlayCount("2024-05-01", loaded)));
    Done(player->UpdateWorkPlayCount("2024-05-02", WorkPlayCountCreator::Create()));
    auto all = Done(player->LoadWorkPlayCounts());
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all.at("2024-05-01")->Count(), 2);
    EXPECT_EQ(all.at("2024-05-02")->Count(), 1);
}

// The first two writes succeed and give memory and store a known state, a day count of 1 and a
// progress of 1, against which the failed attempts are compared.
TEST_F(CloudStorePlayerTest, AFailedWriteIsReportedAndLeavesMemoryAsStored) {
    auto count = WorkPlayCountCreator::Create();
    Done(player->UpdateWorkPlayCount("2024-05-01", count));
    Done(player->AddSelectionWorkPlayLog("w1", 1, WorkResult::AllCorrect, nullptr));
    flaky->failCommits = true;

    // The increment must not survive a failed commit. If the count stayed at 2 in memory, the next
    // successful try would store 3 for two plays.
    EXPECT_FALSE(Done(player->UpdateWorkPlayCount("2024-05-01", count)));
    EXPECT_EQ(count->Count(), 1) << "the next try counts the play once";
    player->Preference().Name("たろう");
    EXPECT_FALSE(Done(player->SavePreference()));
    EXPECT_FALSE(Done(player->UpdateSelectionWorkProgress("w1", 4)));
    EXPECT_EQ(player->GetSelectionWorkProgress("w1"), 1) << "progress follows the store";
    // Adding a play log has to return a result object, so failure is an exception here, whereas
    // the three updates before it report false.
    EXPECT_THROW(Done(player->AddSelectionWorkPlayLog("w1", 2, WorkResult::AllCorrect, nullptr)), Platform::OperationCanceledException);
    // One signal for each refused operation: the day count, the preference, the progress and the
    // play log.
    EXPECT_EQ(signals.size(), 4u);
    // The flaky store fails its commits as a full disk.
    for (const std::string& s : signals) EXPECT_EQ(s, ErrorSignal::DiskFull);

    flaky->failCommits = false;
    EXPECT_EQ(Stored(Play() + "/workPlayCounts/2024-05-01").at("a").AsInt32(), 1);
    EXPECT_EQ(Stored("preference/v1/users/u/players/" + player->PlayerId()).at("name").AsString(), "はな");
    EXPECT_FALSE(Stored(Play() + "/selectionWorkRecords/w1").at("complete2").AsBool());
}

// A failed read and a missing document must stay distinct. If the failure passed for "no record
// yet", clearing mission 2 would start from an empty record and overwrite the completion of
// mission 1.
TEST_F(CloudStorePlayerTest, AFailedRecordReadIsNeverTakenForANewRecord) {
    Done(player->AddSelectionWorkPlayLog("w1", 1, WorkResult::AllCorrect, nullptr));
    flaky->failReads = true;
    EXPECT_THROW(Done(player->AddSelectionWorkPlayLog("w1", 2, WorkResult::AllCorrect, nullptr)), Platform::OperationCanceledException);
    EXPECT_THROW(Done(player->LoadWorkPlayCount("2024-05-01")), Platform::OperationCanceledException);
    flaky->failReads = false;
    const Map stored = Stored(Play() + "/selectionWorkRecords/w1");
    EXPECT_TRUE(stored.at("complete1").AsBool()) << "the stored record was not replaced by an empty one";
    // One signal per failed operation: the record read inside the play log call, and the day count
    // read.
    EXPECT_EQ(signals, (std::vector<std::string>{ErrorSignal::FailedToReadDocument, ErrorSignal::FailedToReadDocument}));
}

TEST_F(CloudStorePlayerTest, SettingsAndLatestWorksAreSavedFromMemory) {
    // This is a reference to the player's own preference, so the setters change memory only;
    // nothing reaches the store until SavePreference is called.
    IPlayerPreference& preference = player->Preference();
    preference.TimeLimitOnce(30);
    preference.HideWorkIds(std::vector<std::string>{"w1", "w2"});
    preference.SealIds(std::vector<int32_t>{3});
    // The limit is set and stored in minutes but can be read in seconds: 30 becomes 30 * 60 =
    // 1800, while the document below still holds 30.
    EXPECT_EQ(preference.TimeLimitOnceSeconds(), 1800);
    EXPECT_TRUE(Done(player->SavePreference()));
    const Map stored = Stored("preference/v1/users/u/players/" + player->PlayerId());
    EXPECT_EQ(stored.at("timeLimitOnce").AsInt32(), 30);
    EXPECT_EQ(stored.at("name").AsString(), "はな") << "unchanged settings are sent too";
    EXPECT_EQ(stored.at("hideWorkIds").AsArray().size(), 2u);
    EXPECT_TRUE(stored.at("canPlayWorkTypes").IsNull()) << "an absent list stays absent";
    EXPECT_EQ(stored.at("updatedAt").AsTimestamp(), UserDataTest::kServerTime);

    player->State().LatestSelectionWorkId("w7");
    EXPECT_TRUE(Done(player->SaveState()));
    EXPECT_EQ(Stored("state/v1/users/u/players/" + player->PlayerId()).at("latestSelectionWorkId").AsString(), "w7");
}

TEST_F(CloudStorePlayerTest, UnlockEffectIdsCarryTheirTimeAndCollectionIdsNone) {
    const std::string achievement = "achievement/v1/users/u/players/";
    Done(manager.AddPlayerAchievement("u", player->PlayerId(), PlayerAchievementEntity()));
    // Taken after the achievement document has been added, so that commit is not counted. An empty
    // id list must then succeed without a commit of its own.
    const int before = flaky->commits;
    EXPECT_TRUE(Done(player->AddUnlockEffectViewedAchievementIdsAsync({})));
    EXPECT_EQ(flaky->commits, before) << "nothing to write";

    // The repeated a1 collapses: three ids passed in leave two ids and two timestamps, in memory
    // as well as in the document.
    EXPECT_TRUE(Done(player->AddUnlockEffectViewedAchievementIdsAsync({"a1", "a2", "a1"})));
    EXPECT_EQ(player->Achievement().UnlockEffectViewedAchievementIds().size(), 2u);
    EXPECT_TRUE(player->GetAchievementUnlockDateTime("a1").has_value());
    Map stored = Stored(achievement + player->PlayerId());
    EXPECT_EQ(stored.at("unlockEffectViewedAchievementIds").AsArray().size(), 2u);
    EXPECT_EQ(stored.at("achievementUnlockTimestamps").AsMap().size(), 2u);

    // Removing an id removes its unlock time too. Only a2's time is left, and adding c1 below does
    // not raise that number, because collection ids carry no time.
    EXPECT_TRUE(Done(player->RemoveUnlockEffectViewedAchievementIdsAsync({"a1"})));
    EXPECT_FALSE(player->GetAchievementUnlockDateTime("a1").has_value());
    EXPECT_TRUE(Done(player->AddCollectionViewedAchievementIdsAsync({"c1"})));
    stored = Stored(achievement + player->PlayerId());
    EXPECT_EQ(stored.at("achievementUnlockTimestamps").AsMap().size(), 1u);
    EXPECT_EQ(stored.at("collectionViewedAchievementIds").AsArray().size(), 1u);
    EXPECT_EQ(player->Achievement().CollectionViewedAchievementIds().count("c1"), 1u);
    EXPECT_TRUE(Done(player->RemoveCollectionViewedAchievementIdsAsync({"c1"})));
    EXPECT_TRUE(Stored(achievement + player->PlayerId()).at("collectionViewedAchievementIds").AsArray().empty());
}

TEST_F(CloudStorePlayerTest, UnlockStampsThatAreNoTimeAreRefusedWhenAskedAndKeptWhenSaved) {
    const std::string path = "achievement/v1/users/u/players/p";
    // Covers three kinds of stored entry: a string, which cannot be read as a time; a null, which
    // reads as no time; and a proper timestamp.
    Map stamps{{"odd", Value(std::string("yesterday"))}, {"blank", Value::Null()}, {"kept", Value(Platform::Cloud::Timestamp{10, 0})}};
    PlayerAchievementEntity stored({"odd", "blank", "kept"}, {}, {});
    Map fields = stored.ToMap();
    fields.insert_or_assign("achievementUnlockTimestamps", Value(stamps));
    Done(local.db.Document(path).SetAsync(fields));
    // Builds the player directly from the stored map, so the odd entries reach it exactly as a
    // load would deliver them.
    CloudStorePlayer built("u", "p", PlayerPlayEntity(), PlayerPreferenceEntity(), PlayerStateEntity(),
                           PlayerAchievementEntity::FromMap(Stored(path)), manager, playTime.context);

    EXPECT_THROW(built.GetAchievementUnlockDateTime("odd"), Platform::InvalidCastException);
    EXPECT_FALSE(built.GetAchievementUnlockDateTime("blank").has_value()) << "an empty entry";
    EXPECT_FALSE(built.GetAchievementUnlockDateTime("never").has_value());
    EXPECT_EQ(built.GetAchievementUnlockDateTime("kept"), (Platform::Cloud::Timestamp{10, 0}.ToTimePoint()));

    // The whole stored map goes back with the next save: nothing the child had stored is dropped.
    EXPECT_TRUE(Done(built.AddUnlockEffectViewedAchievementIdsAsync({"new", "kept"})));
    const Map back = Stored(path).at("achievementUnlockTimestamps").AsMap();
    // Three stored entries plus "new" make four; "kept" was already present and only has its time
    // replaced.
    EXPECT_EQ(back.size(), 4u);
    EXPECT_EQ(back.at("odd").AsString(), "yesterday");
    EXPECT_TRUE(back.at("new").AsTimestamp().has_value());
    EXPECT_GT(*back.at("kept").AsTimestamp(), (Platform::Cloud::Timestamp{10, 0})) << "seen again: its time moves to now";
    EXPECT_EQ(built.Achievement().UnlockEffectViewedAchievementIds().size(), 4u);
}

// Progress is looked up under the work id followed by "_progress". Selection and theme works have
// separate maps, so w1 has 7 in one and 0 in the other.
TEST_F(CloudStorePlayerTest, ProgressReadsTheStoredIntegerAndZeroWithoutAnEntry) {
    PlayerPlayEntity play;
    play.selectionWorkProgress.emplace("w1_progress", Value(int64_t{7}));
    CloudStorePlayer built("u", "p", play, PlayerPreferenceEntity(), PlayerStateEntity(), PlayerAchievementEntity(), manager, playTime.context);
    EXPECT_EQ(built.GetSelectionWorkProgress("w1"), 7);
    EXPECT_EQ(built.GetSelectionWorkProgress("w2"), 0);
    EXPECT_EQ(built.GetThemeWorkProgress("w1"), 0);
    EXPECT_FALSE(built.CreatedAt().has_value()) << "the server has not stamped it";
}

// Here -1 means the level was never finished and 0 is a genuine result, so the two must not be
// merged. Runs of 0, 4 and 2 leave 4, and each level keeps its own best.
TEST_F(CloudStorePlayerTest, ATestLevelKeepsTheBestCountAndReadsItBackAfterARestart) {
    EXPECT_EQ(player->GetComprehensionTestCorrectAnswerCount("hiragana_1"), -1) << "never finished";
    Done(player->AddComprehensionTestPlayLog("hiragana_1", 0));
    EXPECT_EQ(player->GetComprehensionTestCorrectAnswerCount("hiragana_1"), 0) << "a finished test with no right answer is played";
    Done(player->AddComprehensionTestPlayLog("hiragana_1", 4));
    Done(player->AddComprehensionTestPlayLog("hiragana_1", 2));
    Done(player->AddComprehensionTestPlayLog("hiragana_2", 7));
    EXPECT_EQ(player->GetComprehensionTestCorrectAnswerCount("hiragana_1"), 4) << "a weaker run leaves the best";
    // A negative count is refused; stored as a result, -1 could not be told from a level that was
    // never finished.
    EXPECT_THROW(Done(player->AddComprehensionTestPlayLog("hiragana_1", -1)), Platform::ArgumentOutOfRangeException);

    const Map stored = Progress("comprehensionTestCorrectAnswerCount");
    EXPECT_EQ(stored.at("hiragana_1").AsInt32(), 4);
    EXPECT_EQ(stored.at("hiragana_2").AsInt32(), 7);
    // A second user object on the same manager loads the player anew, so the counts it reports
    // come from the store and not from the first player's memory.
    CloudStoreUser again("u", manager, CloudStorePlayer::Factory(manager, playTime.context));
    auto reloaded = Done(again.GetPlayer(player->PlayerId()));
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->GetComprehensionTestCorrectAnswerCount("hiragana_1"), 4);
    EXPECT_EQ(reloaded->GetComprehensionTestCorrectAnswerCount("addition_1"), -1);
}

TEST_F(CloudStorePlayerTest, ATestCountTheStoreRefusesFailsAndIsNotKept) {
    Done(player->AddComprehensionTestPlayLog("hiragana_1", 2));
    flaky->failCommits = true;
    EXPECT_THROW(Done(player->AddComprehensionTestPlayLog("hiragana_1", 5)), Platform::OperationCanceledException);
    // The new best may enter memory only after the commit succeeds. The retry below then still
    // beats the remembered 2, and 5 is written.
    EXPECT_EQ(player->GetComprehensionTestCorrectAnswerCount("hiragana_1"), 2) << "memory follows the store";
    EXPECT_EQ(signals, (std::vector<std::string>{ErrorSignal::DiskFull}));
    flaky->failCommits = false;
    Done(player->AddComprehensionTestPlayLog("hiragana_1", 5));
    EXPECT_EQ(Progress("comprehensionTestCorrectAnswerCount").at("hiragana_1").AsInt32(), 5);
}

TEST_F(CloudStorePlayerTest, DebugCompletionReplacesTheRecords) {
    Done(player->AddSelectionWorkPlayLog("w1", 8, WorkResult::AllCorrect, nullptr));
    // Ids and progress values are paired by position: w1 gets 3 and w2 gets 10. The old record is
    // replaced, not merged, so the earlier clear of mission 8 and its log disappear, and missions
    // completed this way get seal 1.
    Done(player->CompleteSelectionWorkForDebug({"w1", "w2"}, {3, 10}));
    const Map w1 = Stored(Play() + "/selectionWorkRecords/w1");
    EXPECT_TRUE(w1.at("complete3").AsBool());
    EXPECT_EQ(w1.at("seal3").AsInt32(), 1);
    EXPECT_FALSE(w1.at("complete8").AsBool());
    EXPECT_TRUE(w1.at("playLogs8").AsArray().empty());
    EXPECT_EQ(player->GetSelectionWorkProgress("w1"), 3);
    EXPECT_EQ(player->GetSelectionWorkProgress("w2"), 10);
    // Still two records, because w1's new record takes the place of the old one under the same id.
    EXPECT_EQ(Done(player->LoadSelectionWorkRecordCount()), 2);
    EXPECT_EQ(Done(player->LoadSelectionWorkRecords()).size(), 2u);
    // Two ids with only one progress value: t1 is paired with 40 and written before t2 finds no
    // value and throws. The call is not atomic, so earlier ids keep their new state.
    EXPECT_THROW(Done(player->CompleteThemeWorkForDebug({"t1", "t2"}, {40})), Platform::ArgumentOutOfRangeException);
    EXPECT_EQ(player->GetThemeWorkProgress("t1"), 40) << "the ids before the missing progress are written";
}

}  // namespace
