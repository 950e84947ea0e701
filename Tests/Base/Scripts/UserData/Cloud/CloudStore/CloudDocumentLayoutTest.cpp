/*
 * Checks how the cloud entities turn into stored maps and back: which fields a document carries,
 * what a missing field reads as, and which times the server fills in. Most tests build an entity,
 * write its ToMap through the fixture, read the document back and pass it to FromMap. The trip
 * through the store matters for times, because a server-time placeholder becomes a real stamp,
 * kServerTime, only when the store takes the write. Tests that skip the store look at the map or
 * the entity itself, where the placeholder is still visible.
 */
#include <gtest/gtest.h>

#include "Base/Scripts/UserData/Cloud/CloudStore/PlayerAchievementEntity.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/PlayerPlayEntity.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/PlayerPreferenceEntity.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/PlayerStateEntity.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/SelectionWorkPlayLogEntity.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/SelectionWorkRecordEntity.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/ServerTimeStampEntity.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/ThemeWorkPlayLogEntity.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/ThemeWorkRecordEntity.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/WorkPlayCountEntity.h"
#include "Platform/Core/Exceptions.h"
#include "Base/Scripts/UserData/UserDataTestSupport.h"

using namespace MyProject;
using Platform::Cloud::Map;
using Platform::Cloud::Timestamp;
using Platform::Cloud::Value;
using Platform::Cloud::ValueType;
using UserDataTest::Done;
using UserDataTest::kServerTime;

namespace {

class CloudDocumentLayoutTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so each test works on its own
    // LocalStore.
    UserDataTest::LocalStore local;

    Platform::Cloud::DocumentRef Doc(const char* path) { return local.db.Document(path); }
    void Write(const char* path, Map data) { Done(Doc(path).SetAsync(std::move(data))); }
    Map Read(const char* path) { return Done(Doc(path).GetAsync()).Data(); }
};

// Stores just two fields, so each other value has to come from the entity's own defaults: 15, 5
// and 0 for the numbers. An absent optional list stays without a value instead of turning into an
// empty list.
TEST_F(CloudDocumentLayoutTest, APreferenceDocumentWithoutTheLimitsReadsTheDefaults) {
    Write("preference/v1/users/u/players/p", Map{{"name", "はな"}, {"avatar", 3}});
    auto e = PlayerPreferenceEntity::FromMap(Read("preference/v1/users/u/players/p"));
    EXPECT_EQ(e.name, "はな");
    EXPECT_EQ(e.avatar, 3);
    EXPECT_EQ(e.timeLimitOnce, 15);
    EXPECT_EQ(e.restTime, 5);
    EXPECT_EQ(e.playCountLimit, 0);
    EXPECT_FALSE(e.sealIds.has_value());
    // Missing times keep the placeholder default, so a rewrite lets the server stamp them.
    EXPECT_TRUE(e.createdAt.IsServerTimestamp());
}

TEST_F(CloudDocumentLayoutTest, ANewChildsPreferenceStoresEveryFieldAndTheServerStampsBothTimes) {
    // The second to fourth arguments are 1, 2 and 3, so a swapped field would show: title must
    // read 1, the second argument. No times are passed, which leaves both as server-time
    // placeholders.
    PlayerPreferenceEntity created("たろう", 1, 2, 3, 15, 5, false, 0, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                   std::vector<int32_t>{4, 7}, std::nullopt, 0);
    Write("preference/v1/users/u/players/p", created.ToMap());

    Map stored = Read("preference/v1/users/u/players/p");
    // The 16 constructor arguments plus createdAt and updatedAt make 18. The five absent arrays
    // before the seals count too, because they are stored as null and not left out.
    EXPECT_EQ(stored.size(), 18u);
    // An absent array is stored as nothing, not as an empty array.
    EXPECT_EQ(stored.at("hideWorkIds").Type(), ValueType::Null);
    EXPECT_EQ(stored.at("title").AsInt64(), 1);

    auto e = PlayerPreferenceEntity::FromMap(stored);
    EXPECT_EQ(e.sealIds, (std::vector<int32_t>{4, 7}));
    EXPECT_EQ(e.createdAt.Stamp(), kServerTime);
    EXPECT_EQ(e.updatedAt.Stamp(), kServerTime);
}

TEST_F(CloudDocumentLayoutTest, UpdateMapsCarryOnlyTheirFields) {
    PlayerPreferenceEntity pref;
    // A real creation time is set to show that the update map leaves it out even when it is known.
    // That gives 17 fields, the 18 of ToMap less createdAt, so a field update cannot overwrite the
    // creation time.
    pref.createdAt = TimeValue::Of(Timestamp{100, 0});
    Map prefUpdate = pref.MakeUpdateDictionary();
    EXPECT_EQ(prefUpdate.size(), 17u);
    EXPECT_FALSE(prefUpdate.contains("createdAt"));
    EXPECT_TRUE(prefUpdate.at("updatedAt").IsServerTimestamp());

    Map stateUpdate = PlayerStateEntity("w1", "t1").MakeUpdateDictionary();
    EXPECT_EQ(stateUpdate, (Map{{"latestSelectionWorkId", "w1"}, {"latestThemeWorkId", "t1"}}));
}

TEST_F(CloudDocumentLayoutTest, ASavedRecordKeepsItsCreationTimeAndTakesANewUpdateTime) {
    Write("play/v1/users/u/players/p/selectionWorkRecords/w1", SelectionWorkRecordEntity().ToMap());
    auto record = SelectionWorkRecordEntity::FromMap(Read("play/v1/users/u/players/p/selectionWorkRecords/w1"));
    // The first write must have stamped the new record, or the comparison with the older times
    // below would prove nothing.
    ASSERT_EQ(record.createdAt.Stamp(), kServerTime);

    record.createdAt = TimeValue::Of(Timestamp{5, 0});  // as if made long ago
    record.updatedAt = TimeValue::Of(Timestamp{5, 0});
    // Puts the placeholder back in updatedAt and leaves createdAt alone. After the next write
    // createdAt still reads 5 seconds while updatedAt reads kServerTime.
    record.UpdateTimestamp();
    Write("play/v1/users/u/players/p/selectionWorkRecords/w1", record.ToMap());
    auto again = SelectionWorkRecordEntity::FromMap(Read("play/v1/users/u/players/p/selectionWorkRecords/w1"));
    EXPECT_EQ(again.createdAt.Stamp(), (Timestamp{5, 0}));
    EXPECT_EQ(again.updatedAt.Stamp(), kServerTime);
}

TEST_F(CloudDocumentLayoutTest, ARecordMissingAPlayLogListReadsEmptyThereAndTheNextSaveWritesIt) {
    Write("play/v1/users/u/players/p/selectionWorkRecords/w1",
          Map{{"complete3", true}, {"seal3", -1}, {"playLogs1", Platform::Cloud::Array{Value::Reference("x/l1")}}});
    auto record = SelectionWorkRecordEntity::FromMap(Read("play/v1/users/u/players/p/selectionWorkRecords/w1"));
    EXPECT_TRUE(record.IsCompleted(3));
    EXPECT_EQ(record.GetSeal(3), -1);
    // Field names count missions from 1 and the vector counts from 0: playLogs1 is playLogs[0],
    // and the missing playLogs3 is playLogs[2].
    EXPECT_EQ(record.playLogs[0], (std::vector<std::string>{"x/l1"}));
    EXPECT_TRUE(record.playLogs[2].empty());

    auto log = local.db.Collection("play/v1/users/u/players/p/selectionWorkPlayLogs").Document("l2");
    record.AddPlayLog(3, log);
    record.Complete(11);  // outside the missions: nothing
    // Mission numbers just past either end, 11 and 0, have to pass without an exception, unlike
    // the stage checks of the theme record.
    record.AddPlayLog(0, log);
    Write("play/v1/users/u/players/p/selectionWorkRecords/w1", record.ToMap());

    Map stored = Read("play/v1/users/u/players/p/selectionWorkRecords/w1");
    // Ten missions with three fields each (complete, seal and playLogs) plus the two times make
    // 32. The document began with three fields, so the save has filled in the rest.
    EXPECT_EQ(stored.size(), 32u);
    ASSERT_EQ(stored.at("playLogs3").AsArray().size(), 1u);
    EXPECT_EQ(stored.at("playLogs3").AsArray()[0].AsReference(), "play/v1/users/u/players/p/selectionWorkPlayLogs/l2");
    EXPECT_EQ(stored.at("playLogs2").Type(), ValueType::Array);
}

TEST_F(CloudDocumentLayoutTest, StageFortyFinishesTheThemeOnceAndChangesRefreshTheUpdateTime) {
    ThemeWorkRecordEntity theme;
    // An old fixed time makes the refresh visible: any accepted change has to replace it with the
    // placeholder.
    theme.updatedAt = TimeValue::Of(Timestamp{1, 0});
    theme.Complete(39);
    EXPECT_TRUE(theme.updatedAt.IsServerTimestamp());
    EXPECT_TRUE(theme.finishedAt.IsNull());

    // finishedAt is a real time as soon as stage 40 completes, not a placeholder the server fills
    // in later. It can therefore be compared with the clock read just before the call.
    const Timestamp before = Timestamp::Now();
    theme.Complete(40);
    ASSERT_TRUE(theme.finishedAt.AsTimestamp().has_value());
    EXPECT_GE(*theme.finishedAt.AsTimestamp(), before);

    // Completing stage 40 again must keep the first finishing time, so 42 seconds has to survive
    // both the second call and the round trip through the store.
    theme.finishedAt = Timestamp{42, 0};  // the first completion, long ago
    theme.Complete(40);
    EXPECT_EQ(theme.finishedAt.AsTimestamp(), (Timestamp{42, 0}));

    Write("play/v1/users/u/players/p/themeWorkRecords/t1", theme.ToMap());
    auto stored = ThemeWorkRecordEntity::FromMap(Read("play/v1/users/u/players/p/themeWorkRecords/t1"));
    EXPECT_EQ(stored.finishedAt.AsTimestamp(), (Timestamp{42, 0}));
    EXPECT_TRUE(stored.IsCompleted(40));
    EXPECT_FALSE(stored.IsCompleted(1));
}

TEST_F(CloudDocumentLayoutTest, StageNumbersOutsideTheThemeFailToReadAndChangeOnlyTheUpdateTime) {
    ThemeWorkRecordEntity theme;
    EXPECT_THROW((void)theme.IsCompleted(41), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW((void)theme.IsCompleted(0), Platform::ArgumentOutOfRangeException);
    // EXPECT_THROW cannot look at the message, so the call is repeated here to check that it names
    // the argument. The checks above already cover the case where nothing is thrown.
    try {
        (void)theme.IsCompleted(41);
    } catch (const Platform::ArgumentOutOfRangeException& e) {
        EXPECT_NE(std::string(e.what()).find("stageNumber"), std::string::npos);
    }

    theme.updatedAt = TimeValue::Of(Timestamp{1, 0});
    // Builds the expected map from a copy with just updatedAt replaced, leaving theme itself at 1
    // second. Equal maps then show that stage 41 changed no stage or seal, while both calls were
    // still free to refresh the time.
    const Map before = [&] { auto t = theme; t.updatedAt = TimeValue::ServerTimestamp(); return t.ToMap(); }();
    theme.Complete(41);
    theme.SetSeal(41, 3);
    EXPECT_EQ(theme.ToMap(), before);
}

TEST_F(CloudDocumentLayoutTest, PlayLogsStoreOneLetterFieldsAndReadTheClientTime) {
    const Timestamp before = Timestamp::Now();
    SelectionWorkPlayLogEntity made("w1", 4);
    EXPECT_TRUE(made.c.IsServerTimestamp());
    EXPECT_GE(made.e, before);
    Write("play/v1/users/u/players/p/selectionWorkPlayLogs/l1", made.ToMap());
    auto log = SelectionWorkPlayLogEntity::FromMap(Read("play/v1/users/u/players/p/selectionWorkPlayLogs/l1"));
    EXPECT_EQ(log.WorkId(), "w1");
    EXPECT_EQ(log.MissionNumber(), 4);
    EXPECT_EQ(log.SealId(), 0);
    EXPECT_EQ(log.Date(), made.e.ToTimePoint());
    EXPECT_EQ(log.c.Stamp(), kServerTime);

    ThemeWorkPlayLogEntity theme("t1", 12, "w2", 6);
    // This map never goes through the store, so a time left to the server is still the
    // placeholder, while ids and numbers can already be read back.
    Map stored = theme.ToMap();
    EXPECT_EQ(stored.size(), 7u);
    EXPECT_TRUE(stored.at("e").IsServerTimestamp());
    auto back = ThemeWorkPlayLogEntity::FromMap(stored);
    EXPECT_EQ(back.ThemeWorkId(), "t1");
    EXPECT_EQ(back.StageNumber(), 12);
    EXPECT_EQ(back.WorkId(), "w2");
    EXPECT_EQ(back.MissionNumber(), 6);
}

TEST_F(CloudDocumentLayoutTest, APlayLogWithoutItsClientTimeReadsAsTheEpoch) {
    // A log without a client time must still give a date instead of throwing; it gives the clock's
    // epoch, the value of a default time_point.
    auto selection = SelectionWorkPlayLogEntity::FromMap(Map{{"a", "w1"}, {"b", 2}});
    EXPECT_EQ(selection.Date(), std::chrono::system_clock::time_point{});
    auto theme = ThemeWorkPlayLogEntity::FromMap(Map{{"a", "t1"}});
    EXPECT_EQ(theme.Date(), std::chrono::system_clock::time_point{});
    EXPECT_TRUE(theme.e.IsNothing());
}

TEST_F(CloudDocumentLayoutTest, ProgressReadsZeroBeforeItsFirstUpdateAndNarrowsTheStoredInteger) {
    Write("play/v1/users/u/players/p", PlayerPlayEntity().ToMap());
    // The dotted path reaches one entry inside the selectionWorkProgress map. Its key is the work
    // id plus "_progress", while ReadProgress is given the bare id "w1". An id with no entry reads
    // 0, and so does "w1" in the theme map, which is kept apart.
    Done(Doc("play/v1/users/u/players/p").UpdateAsync("selectionWorkProgress.w1_progress", Value(int64_t{7})));
    auto play = PlayerPlayEntity::FromMap(Read("play/v1/users/u/players/p"));
    EXPECT_EQ(PlayerPlayEntity::ReadProgress(play.selectionWorkProgress, "w1"), 7);
    EXPECT_EQ(PlayerPlayEntity::ReadProgress(play.selectionWorkProgress, "w2"), 0);
    EXPECT_EQ(PlayerPlayEntity::ReadProgress(play.themeWorkProgress, "w1"), 0);
}

TEST_F(CloudDocumentLayoutTest, AchievementsAndDayCountsRoundTrip) {
    // The two id lists differ so that swapping them would fail, and the stamp has a non-zero
    // second part to show that both parts survive.
    PlayerAchievementEntity made({"a1", "a2"}, {"a1"}, {{"a1", Timestamp{10, 5}}});
    Write("achievement/v1/users/u/players/p", made.ToMap());
    auto back = PlayerAchievementEntity::FromMap(Read("achievement/v1/users/u/players/p"));
    EXPECT_EQ(back.unlockEffectViewedAchievementIds, (std::vector<std::string>{"a1", "a2"}));
    EXPECT_EQ(back.collectionViewedAchievementIds, (std::vector<std::string>{"a1"}));
    EXPECT_EQ(back.achievementUnlockTimestamps.at("a1").AsTimestamp(), (Timestamp{10, 5}));

    // Made on a fresh account: empty arrays, not nothing.
    Map empty = PlayerAchievementEntity().ToMap();
    EXPECT_EQ(empty.at("collectionViewedAchievementIds").Type(), ValueType::Array);

    WorkPlayCountEntity day;
    day.AddCount();
    day.AddCount();
    Write("play/v1/users/u/players/p/workPlayCounts/2024-05-01", day.ToMap());
    EXPECT_EQ(WorkPlayCountEntity::FromMap(Read("play/v1/users/u/players/p/workPlayCounts/2024-05-01")).Count(), 2);
    // A day with no stored count reads as 0, so an empty map is valid input.
    EXPECT_EQ(WorkPlayCountEntity::FromMap({}).Count(), 0);
}

TEST_F(CloudDocumentLayoutTest, TheServerTimeDocumentReadsTheStampTheServerWrote) {
    // A new entity holds the placeholder, and writing it is how the server's clock is obtained. An
    // empty document gives no time at all instead of a made-up one.
    Write("timestamp/v1/users/u", ServerTimeStampEntity().ToMap());
    EXPECT_EQ(ServerTimeStampEntity::FromMap(Read("timestamp/v1/users/u")).time_stamp.Stamp(), kServerTime);
    EXPECT_TRUE(ServerTimeStampEntity::FromMap({}).time_stamp.IsNothing());
}

TEST_F(CloudDocumentLayoutTest, DebugCompletionMarksTheFirstMissionsWithASeal) {
    SelectionWorkRecordEntity record;
    // The limit is inclusive: with 3, mission 3 is complete and has seal 1, while mission 4 stays
    // open with seal 0.
    record.CompleteAllForDebug(3);
    EXPECT_TRUE(record.IsCompleted(3));
    EXPECT_EQ(record.GetSeal(3), 1);
    EXPECT_FALSE(record.IsCompleted(4));
    EXPECT_EQ(record.GetSeal(4), 0);
}

}  // namespace
