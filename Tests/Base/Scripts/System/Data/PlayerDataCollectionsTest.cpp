/*
 * Drives one child's PlayerData through its collections, histories, records and day counts to pin
 * down which results are kept and which writes make a kept result stale. Kept and reloaded results
 * are told apart in two ways: by comparing the addresses of returned objects, and by counting the
 * storage calls that a NetworkWatch or the gated storage has seen. Loads run under an owner, and a
 * load whose owner is gone ends cancelled. The calendar day comes from a replaced clock that a
 * test moves by changing one field.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scripts/System/Data/MissionData.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/ThemeWorkData.h"
#include "Base/Scripts/System/Data/ThemeWorkDatas.h"
#include "Base/Scripts/System/Data/ThemeWorkFolderData.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/System/Data/WorkDatas.h"
#include "Base/Scripts/System/Data/WorkHistoryData.h"
#include "Base/Scripts/System/Data/WorkPlayCountClock.h"
#include "Base/Scripts/System/Data/WorkPlayCountData.h"
#include "Base/Scripts/System/Data/WorkRecordData.h"
#include "Base/Scripts/UserData/Interface/ISelectionWorkRecord.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/System/Data/CollectionsTestSupport.h"

namespace {

using namespace MyProject;
using CollectionsTest::NetworkWatch;

// Matches whole names, so counting LoadSelectionWorkPlayLog leaves AddSelectionWorkPlayLog out.
// The cast turns the signed difference type of std::count into an int that compares directly with
// the literals in the tests.
int CountOf(const std::vector<std::string>& names, const std::string& name) { return static_cast<int>(std::count(names.begin(), names.end(), name)); }

class PlayerDataCollectionsTest : public CollectionsTest::StoreFixture {
protected:
    // Noon UTC: the same calendar day in nearly every time zone.
    WorkPlayCountClock::TimePoint now = std::chrono::sys_days{std::chrono::year{2024} / 5 / 3} + std::chrono::hours{12};
    // The lambda reads the field at the moment it is called, so adding 24 hours to it changes the
    // day at once, with no second SetNowForTests.
    void SetUp() override {
        StoreFixture::SetUp();
        WorkPlayCountClock::SetNowForTests([this] { return now; });
    }
};

TEST_F(PlayerDataCollectionsTest, TheCollectionsAreBuiltOnceAndSurviveReBinding) {
    // Addresses are taken here, before the child is loaded again, because the second half of the
    // test asks for the same objects and not for equal contents.
    const WorkDatas* works = &child->WorkDatas();
    const ThemeWorkDatas* indexed = &child->ThemeWorkDatas2();
    const auto* folders = &child->GetThemeWorkFolderDatas();
    const std::vector<const ThemeWorkData*> themes = child->ThemeWorkDatas();
    // Fatal on a mismatch, since the loop below indexes the master table with positions from this
    // list.
    ASSERT_EQ(themes.size(), ThemeWorkMasterTable::All().size());
    for (size_t k = 0; k < themes.size(); ++k) EXPECT_EQ(themes[k]->ThemeWorkId(), ThemeWorkMasterTable::All()[k].ThemeWorkId());
    EXPECT_EQ(works->Count(), static_cast<int>(WorkMasterTable::All().size()));
    // Each work looks back at its child; the address shows it is this very model and not a copy.
    EXPECT_EQ(&(*works)[WorkId("select_hiragana_1")].PlayerData(), child.get());

    // The same child loaded again: one model, re-bound, with the very same collections.
    auto again = PlayerData::Create(UserDataTest::Done(user->GetPlayer(child->PlayerId())));
    // Compares the two held pointers, so it passes when Create hands out the existing model for
    // this child.
    ASSERT_EQ(again, child);
    EXPECT_EQ(&again->WorkDatas(), works);
    EXPECT_EQ(&again->ThemeWorkDatas2(), indexed);
    EXPECT_EQ(&again->GetThemeWorkFolderDatas(), folders);
    // The vectors hold pointers, so equality means the same ThemeWorkData objects in the same
    // order.
    EXPECT_EQ(again->ThemeWorkDatas(), themes);
}

TEST_F(PlayerDataCollectionsTest, ThemeFoldersChainTheChildsOwnThemeWorks) {
    const auto& folders = child->GetThemeWorkFolderDatas();
    ASSERT_EQ(folders.size(), ThemeWorkFolderMasterTable::All().size());
    // The addition folder, third in the table, chains two themes.
    const ThemeWorkFolderData& addition = *folders[2];
    // The folder refers to the row inside the table itself, hence the comparison of addresses.
    EXPECT_EQ(&addition.ThemeWorkFolderMaster(), &ThemeWorkFolderMasterTable::All()[2]);
    ASSERT_EQ(addition.ThemeWorkLinkedDatas().size(), 2u);
    // The link and the lookup by id must lead to one object; otherwise progress could show in one
    // place and not in the other.
    EXPECT_EQ(addition.ThemeWorkLinkedDatas()[0].ThemeWorkData(), child->ThemeWorkDatas2().GetIdData("theme_kazu_2"));
    EXPECT_TRUE(addition.ThemeWorkLinkedDatas()[1].IsLock());
    // Progress 40 on the first linked theme opens the second link. The folder reference was taken
    // before the write and is not fetched again, so the lock cannot be a value stored when the
    // folder was built.
    SetThemeProgress("theme_kazu_2", 40);
    EXPECT_FALSE(addition.ThemeWorkLinkedDatas()[1].IsLock()) << "the lock reads the live progress";
    // The same write counts as one certificate, as the other themes have no such progress.
    EXPECT_EQ(child->ThemeWorkDatas2().TotalCertificateCount(), 1);
}

TEST_F(PlayerDataCollectionsTest, TheTenMissionsShareOneFreshlyLoadedRecord) {
    NetworkWatch watch;
    auto missions = Finish(child->GetOrLoadMissionDataArrayAsync(owner, WorkId("select_hiragana_1")));
    ASSERT_EQ(missions.size(), 10u);
    for (size_t k = 0; k < missions.size(); ++k) {
        // Mission numbers start at 1: index 0 holds mission 1 and index 9 holds mission 10.
        EXPECT_EQ(missions[k]->MissionNumber().Value(), static_cast<int>(k + 1));
        EXPECT_EQ(missions[k]->WorkId(), WorkId("select_hiragana_1"));
        // One shared record is what lets a write through one mission show in the other nine.
        EXPECT_EQ(missions[k]->SelectionWorkRecord(), missions[0]->SelectionWorkRecord());
    }
    // The row form asks for its work; nothing is cached, so the record is loaded again.
    auto again = Finish(child->GetOrLoadMissionDataArrayAsync(owner, *WorkMasterTable::FindByWorkId(WorkId("select_hiragana_1"))));
    // The first array is still held, so its record is alive and the new one cannot happen to reuse
    // its address.
    EXPECT_NE(again[0]->SelectionWorkRecord(), missions[0]->SelectionWorkRecord());
    // Two arrays of ten missions cost two record loads, one for each call and not one for each
    // mission.
    EXPECT_EQ(watch.taken, (std::vector<std::string>{"LoadSelectionWorkRecord", "LoadSelectionWorkRecord"}));
}

TEST_F(PlayerDataCollectionsTest, TheHistoryIsKeptUntilASelectionWorkWriteMakesItStale) {
    auto missions = Finish(child->GetOrLoadMissionDataArrayAsync(owner, WorkId("select_hiragana_1")));
    // Plays mission 1, the first entry of the array, which is the mission number expected in the
    // history below.
    Finish(missions[0]->AddSelectionWorkPlayLog(owner, WorkResult::AllCorrect));
    // A play of a work that is no longer shipped stays out of the history.
    UserDataTest::Done(player->AddSelectionWorkPlayLog("retired_work", 1, WorkResult::AllCorrect, nullptr));

    NetworkWatch watch;
    auto first = Finish(child->LoadSelectionWorkPlayLog(owner));
    // Two plays are stored by now, but the retired work has no place in the list.
    ASSERT_EQ(first->size(), 1u);
    EXPECT_EQ((*first)[0].WorkId(), WorkId("select_hiragana_1"));
    EXPECT_EQ((*first)[0].MissionNumber().Value(), 1);
    EXPECT_EQ(Finish(child->LoadSelectionWorkPlayLog(owner)), first) << "the same array, without a second read";
    EXPECT_EQ(CountOf(watch.taken, "LoadSelectionWorkPlayLog"), 1);

    // Theme writes leave the history as it is.
    auto themeRecord = Finish(child->LoadThemeWorkRecordWithLog(owner, "theme_moji_1"));
    Finish(child->AddThemeWorkPlayLogAsync(owner, "theme_moji_1", 1, "select_hiragana_1", 1, WorkResult::AllCorrect, themeRecord));
    // Same pointer as before the theme play, even though that play also names a selection work and
    // a mission.
    EXPECT_EQ(Finish(child->LoadSelectionWorkPlayLog(owner)), first);

    Finish(missions[1]->AddSelectionWorkPlayLog(owner, WorkResult::FewMistakes));
    auto afterPlay = Finish(child->LoadSelectionWorkPlayLog(owner));
    EXPECT_NE(afterPlay, first);
    // The plays of missions 1 and 2; the retired one is still left out of the fresh read.
    EXPECT_EQ(afterPlay->size(), 2u);
    Finish(missions[1]->UpdateSelectionWorkMissionSeal(owner, 4));
    auto afterSeal = Finish(child->LoadSelectionWorkPlayLog(owner));
    EXPECT_NE(afterSeal, afterPlay) << "a seal write makes it stale too";
    // The child's own write members, not only the missions', make it stale.
    Finish(child->UpdateSelectionWorkMissionSealAsync(owner, WorkId("select_hiragana_1"), MissionNumber(1), 5, missions[0]->SelectionWorkRecord()));
    EXPECT_NE(Finish(child->LoadSelectionWorkPlayLog(owner)), afterSeal);
    // The four reads are the first load and one after each of the three selection writes: the
    // play, the seal and the child's own seal write. The repeated load and the one after the theme
    // play add none.
    EXPECT_EQ(CountOf(watch.taken, "LoadSelectionWorkPlayLog"), 4);
}

TEST_F(PlayerDataCollectionsTest, RecordsAreKeptAndDropWorksNoLongerShipped) {
    // One shipped and one retired work are stored, so the list and the stored count must differ
    // further down.
    SetWorkProgress("select_hiragana_1", 10);
    SetWorkProgress("retired_work", 4);
    NetworkWatch watch;
    auto records = Finish(child->LoadSelectionWorkRecords(owner));
    ASSERT_EQ(records->size(), 1u);
    EXPECT_EQ((*records)[0].WorkId(), "select_hiragana_1");
    EXPECT_TRUE((*records)[0].IsCompleted());
    EXPECT_EQ(Finish(child->LoadSelectionWorkRecords(owner)), records);
    EXPECT_EQ(CountOf(watch.taken, "LoadSelectionWorkRecords"), 1);

    auto missions = Finish(child->GetOrLoadMissionDataArrayAsync(owner, WorkId("select_hiragana_1")));
    Finish(missions[0]->UpdateSelectionWorkMissionSeal(owner, 3));
    auto fresh = Finish(child->LoadSelectionWorkRecords(owner));
    // The old list is still held by its pointer, so a different address proves a new list.
    EXPECT_NE(fresh, records);
    // Seals are indexed from 0 while missions count from 1, so the seal written through mission 1
    // is at index 0.
    EXPECT_EQ((*fresh)[0].SealIds()[0], 3);
    EXPECT_EQ(Finish(child->LoadSelectionWorkRecordCount(owner)), 2) << "the stored count knows nothing of the work table";
}

TEST_F(PlayerDataCollectionsTest, TodaysCountIsReadOncePerDayAndCountedUpInPlace) {
    NetworkWatch watch;
    WorkPlayCountData today = Finish(child->LoadWorkPlayCount(owner));
    EXPECT_EQ(today.Count(), 0);
    // Month and day carry no leading zero here, while the JSON key further down is written as
    // 2024-05-03.
    EXPECT_EQ(today.ToString(), "2024/5/3: 0");

    Finish(child->UpdateWorkPlayCount(owner));
    Finish(child->UpdateWorkPlayCount(owner));
    // Both plays show without a further read: the count in memory goes from 0 to 1 to 2 as each
    // update is written.
    EXPECT_EQ(Finish(child->LoadWorkPlayCount(owner)).Count(), 2);
    EXPECT_EQ(gated->dayCountLoads, 1) << "one read for the whole day";
    EXPECT_EQ(CountOf(watch.taken, "UpdateWorkPlayCount"), 2);
    EXPECT_NE(child->ToWorkPlayCountJson().find("\"2024-05-03\""), std::string::npos);
    EXPECT_NE(child->ToWorkPlayCountJson().find("\"m_count\": 2"), std::string::npos);

    // Moves from noon on 3 May to noon on 4 May. The kept count belongs to the day before, so the
    // next load has to read again.
    now += std::chrono::hours{24};
    WorkPlayCountData tomorrow = Finish(child->LoadWorkPlayCount(owner));
    EXPECT_EQ(tomorrow.Day(), 4);
    EXPECT_EQ(tomorrow.Count(), 0);
    EXPECT_EQ(gated->dayCountLoads, 2);

    // Both stored days, as the storage gives them.
    std::vector<std::string> days;
    for (const WorkPlayCountData& d : Finish(child->LoadWorkPlayCounts(owner))) days.push_back(d.ToString());
    // Loading the count of 4 May stored nothing, so that day is absent until its first play is
    // written.
    EXPECT_EQ(days, (std::vector<std::string>{"2024/5/3: 2"}));
    Finish(child->UpdateWorkPlayCount(owner));
    days.clear();
    for (const WorkPlayCountData& d : Finish(child->LoadWorkPlayCounts(owner))) days.push_back(d.ToString());
    EXPECT_EQ(days, (std::vector<std::string>{"2024/5/3: 2", "2024/5/4: 1"}));
}

// A load of the day that was read before a play was counted, and answers after it, keeps the play: the
// count on screen and the next stored count are not one short.
TEST_F(PlayerDataCollectionsTest, ALoadThatAnswersAfterAPlayWasCountedKeepsThePlay) {
    // The gate holds the answer of one day load back until the test releases it.
    auto gate = std::make_shared<Platform::TaskCompletionSource<int>>();
    gated->dayCountGate = gate;
    Platform::Task<WorkPlayCountData> slow = child->LoadWorkPlayCount(owner);
    // The load started above still waits on the gate through the local pointer; clearing the field
    // lets later loads answer, so the play can be counted meanwhile.
    gated->dayCountGate.reset();
    Finish(child->UpdateWorkPlayCount(owner));
    // Fatal, because a load that had already answered would not exercise the late order at all.
    ASSERT_FALSE(slow.IsCompleted());
    gate->TrySetResult(0);
    // A result of 0 would mean that the late answer had replaced the counted play.
    EXPECT_EQ(Finish(std::move(slow)).Count(), 1);
    EXPECT_EQ(Finish(child->LoadWorkPlayCount(owner)).Count(), 1);

    // The second play builds on the kept count, 1 to 2. From a count put back to 0 it would store
    // 1 and lose a play.
    Finish(child->UpdateWorkPlayCount(owner));
    EXPECT_EQ(Finish(child->LoadWorkPlayCount(owner)).Count(), 2);
    std::vector<std::string> days;
    for (const WorkPlayCountData& d : Finish(child->LoadWorkPlayCounts(owner))) days.push_back(d.ToString());
    EXPECT_EQ(days, (std::vector<std::string>{"2024/5/3: 2"})) << "the stored count has both plays";
}

TEST_F(PlayerDataCollectionsTest, AFailedDayLoadNeverPassesYesterdaysCountForTodays) {
    Finish(child->UpdateWorkPlayCount(owner));
    // Puts a count of 1 for 3 May in memory, the value that must not reappear under 4 May.
    ASSERT_EQ(Finish(child->LoadWorkPlayCount(owner)).Count(), 1);

    now += std::chrono::hours{24};
    // With the owner gone before the update starts, the day load that the new date calls for ends
    // cancelled.
    Platform::DestroyImmediate(ownerNode);
    Platform::Task<void> update = child->UpdateWorkPlayCount(owner);
    // Runs frames until the task ends but does not take its result, so the exception is raised
    // inside the check below.
    ASSERT_TRUE(engine.RunUntil([&] { return update.IsCompleted(); }, 1000));
    EXPECT_THROW(update.GetResult(), Platform::OperationCanceledException);

    // Later loads need a living owner, so a second node supplies one; the test destroys it at the
    // end.
    Platform::Node* next = Platform::Node::Create("Next");
    auto* nextOwner = next->AddComponent<CollectionsTest::Owner>();
    WorkPlayCountData today = Finish(child->LoadWorkPlayCount(nextOwner));
    EXPECT_EQ(today.Day(), 4);
    EXPECT_EQ(today.Count(), 0);
    std::vector<std::string> days;
    for (const WorkPlayCountData& d : Finish(child->LoadWorkPlayCounts(nextOwner))) days.push_back(d.ToString());
    // A play counted onto the stale value would have shown here as 2024/5/4: 2.
    EXPECT_EQ(days, (std::vector<std::string>{"2024/5/3: 1"})) << "nothing was written under the new day";
    Platform::DestroyImmediate(next);
}

}  // namespace
