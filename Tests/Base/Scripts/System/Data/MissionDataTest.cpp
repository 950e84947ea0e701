/*
 * Checks the ten missions of one selection work: what the seal slot says about each, which mission
 * is open, and how plays and seal choices reach the store. The missions are built over one shared
 * record, so a change made through one shows in the others without a reload. A hand-written record
 * serves the pure state cases, and a loaded one serves the cases that write. The reset tests also
 * watch the tap block and the busy counter, which have to be released on success and on failure.
 */
#include "Base/Scripts/System/Data/MissionData.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Base/Scripts/System/Data/IHasSealIdExtensionMethods.h"
#include "Base/Scripts/System/Data/MissionDataExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UserData/Interface/ISelectionWorkRecord.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/System/Data/CollectionsTestSupport.h"

namespace {

using namespace MyProject;
using CollectionsTest::FakeSelectionWorkRecord;
using CollectionsTest::NetworkWatch;

class MissionDataTest : public CollectionsTest::StoreFixture {
protected:
    // Missions come in number order, so index k holds mission k + 1, and all of them share the
    // record passed in.
    std::vector<std::shared_ptr<MissionData>> Missions(std::shared_ptr<ISelectionWorkRecord> record) {
        std::vector<std::shared_ptr<MissionData>> out;
        for (MissionNumber n : MissionNumber::Sequence()) out.push_back(std::make_shared<MissionData>(*child, WorkId("select_hiragana_1"), n, record));
        return out;
    }
    // The work id has to be the one used in Missions, or the read-back would look at another work.
    std::shared_ptr<ISelectionWorkRecord> LoadRecord() { return UserDataTest::Done(player->LoadSelectionWorkRecord("select_hiragana_1")); }
};

TEST_F(MissionDataTest, SealStateOpensTheNextMissionOnlyWhileItsSlotIsNotEmpty) {
    struct Case {
        const char* what;
        int32_t seal3;
        bool canAffix, isAffixed, isCompletedAndAffixed, isNotAffixed, mission4Selectable;
    };
    // The slot has three states: -1 is cleared with the seal still to be chosen, 0 is empty, and a
    // positive number is the chosen seal. With -1 the mission already counts as affixed, so
    // mission 4 opens before a seal is picked. With 0 mission 4 stays shut although mission 3 is
    // completed.
    const Case cases[] = {
        {"cleared, seal not chosen", -1, true, true, true, false, true},
        {"cleared, seal reset", 0, false, false, false, true, false},
        {"cleared, seal 7 chosen", 7, false, true, true, false, true},
    };
    for (const Case& c : cases) {
        auto record = std::make_shared<FakeSelectionWorkRecord>();
        // Index 2 is mission 3; the arrays count from 0 and the missions from 1.
        record->completes[2] = true;
        record->seals[2] = c.seal3;
        auto missions = Missions(record);
        const MissionData& m3 = *missions[2];
        EXPECT_EQ(m3.Number(), 3) << c.what;
        EXPECT_EQ(m3.MissionIndex(), 2) << c.what;
        EXPECT_TRUE(m3.IsCompleted()) << c.what;
        EXPECT_EQ(m3.SealId(), c.seal3) << c.what;
        EXPECT_EQ(m3.CanAffix(), c.canAffix) << c.what;
        EXPECT_EQ(m3.IsAffixed(), c.isAffixed) << c.what;
        EXPECT_EQ(m3.IsCompletedAndAffixed(), c.isCompletedAndAffixed) << c.what;
        EXPECT_EQ(m3.IsNotAffixed(), c.isNotAffixed) << c.what;
        EXPECT_EQ(missions[3]->CanSelect(), c.mission4Selectable) << c.what;
    }
}

TEST_F(MissionDataTest, AFreshWorkOpensOnlyItsFirstMission) {
    auto missions = Missions(LoadRecord());
    ASSERT_EQ(missions.size(), 10u);
    // Mission 1 has no earlier slot to wait for; each later one is shut because the slot before it
    // is empty.
    EXPECT_TRUE(missions[0]->CanSelect());
    for (size_t k = 0; k < missions.size(); ++k) {
        EXPECT_EQ(missions[k]->MissionNumber().Value(), static_cast<int>(k + 1));
        EXPECT_TRUE(missions[k]->IsNotCompleted());
        EXPECT_TRUE(missions[k]->IsNotAffixed());
        EXPECT_FALSE(missions[k]->CanAffix());
        if (k > 0) {
            EXPECT_FALSE(missions[k]->CanSelect()) << "mission " << k + 1;
        }
    }
}

TEST_F(MissionDataTest, APlayAndASealChoiceGoThroughTheSharedRecord) {
    auto missions = Missions(LoadRecord());
    NetworkWatch watch;
    // The play clears mission 1 and sets its slot to -1, which allows a seal and opens mission 2.
    // Choosing seal 5 then replaces the -1, and CanAffix turns false.
    AddPlayLogResult result = Finish(missions[0]->AddSelectionWorkPlayLog(owner, WorkResult::AllCorrect));
    EXPECT_EQ(result.progress, 1);
    // Every mission reads the one record, so the next one opens at once.
    EXPECT_TRUE(missions[0]->CanAffix());
    EXPECT_EQ(missions[0]->SealId(), -1);
    EXPECT_TRUE(missions[1]->CanSelect());

    EXPECT_TRUE(Finish(missions[0]->UpdateSelectionWorkMissionSeal(owner, 5)));
    EXPECT_EQ(missions[0]->SealId(), 5);
    EXPECT_FALSE(missions[0]->CanAffix());
    EXPECT_EQ(LoadRecord()->Seals()[0], 5) << "the seal was stored";
    EXPECT_EQ(watch.taken, (std::vector<std::string>{"AddSelectionWorkPlayLog", "UpdateSelectionWorkMissionSeal"}));
}

TEST_F(MissionDataTest, ResettingSealsEmptiesEverySlotAndClosesTheLaterMissions) {
    // Progress is set before the record is loaded, so the missions start with 1 to 3 completed.
    // Sealing these three leaves slot 3 filled, which is what opens mission 4.
    SetWorkProgress("select_hiragana_1", 3);
    auto missions = Missions(LoadRecord());
    for (int k = 0; k < 3; ++k) Finish(missions[k]->UpdateSelectionWorkMissionSeal(owner, k + 1));
    ASSERT_TRUE(missions[3]->CanSelect());

    NetworkWatch watch;
    // Taps stay blocked while each write holds its handle.
    std::vector<bool> blockedAtEachChange;
    Sorvel::ReferenceCounter& network = ReferenceCounters::Network();
    // Every change of the counter, up or down, takes a sample of the tap block. A single false
    // would mean that the block came after the counter or was dropped before it.
    const uint64_t id = network.OnChange.Subscribe([&](Sorvel::ReferenceCounter&) { blockedAtEachChange.push_back(TapBlocker::IsBlock()); });
    Finish(MissionDataExtensionMethods::ResetSealIdsAsync(missions, owner));
    // The handler writes into a local list, and the counter outlives this test, so the handler has
    // to be removed here.
    network.OnChange.Unsubscribe(id);
    // Without any samples the count of false values below would be 0 and prove nothing.
    ASSERT_FALSE(blockedAtEachChange.empty());
    EXPECT_EQ(std::count(blockedAtEachChange.begin(), blockedAtEachChange.end(), false), 0) << "the counter goes before the tap block";

    for (const auto& m : missions) EXPECT_EQ(m->SealId(), 0) << "mission " << m->Number();
    EXPECT_TRUE(missions[2]->IsCompleted()) << "completion stays";
    EXPECT_FALSE(missions[2]->CanAffix()) << "a reset seal is 0, not -1";
    // Mission 2 is shut again because slot 1 is back to 0, even though mission 1 is still
    // completed.
    EXPECT_FALSE(missions[1]->CanSelect());
    ASSERT_FALSE(watch.taken.empty());
    // The reset takes the counter under its own name first and then writes once per mission. That
    // makes ten writes, including those for missions 4 to 10, whose slots were empty already.
    EXPECT_EQ(watch.taken.front(), "ResetSealIdsAsync");
    EXPECT_EQ(std::count(watch.taken.begin(), watch.taken.end(), "UpdateSelectionWorkMissionSeal"), 10);
    EXPECT_FALSE(TapBlocker::IsBlock());
    EXPECT_EQ(ReferenceCounters::Network().Count(), 0);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(LoadRecord()->Seals()[static_cast<size_t>(k)], 0);
}

TEST_F(MissionDataTest, AFailedResetStillReleasesTheTapBlockAndTheCounter) {
    auto missions = Missions(LoadRecord());
    Platform::DestroyImmediate(ownerNode);
    // A gone owner cancels the first write.
    Platform::Task<void> task = MissionDataExtensionMethods::ResetSealIdsAsync(missions, owner);
    ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 1000));
    EXPECT_THROW(task.GetResult(), Platform::OperationCanceledException);
    // The exception leaves the reset early, yet both have to be given back; otherwise taps would
    // stay blocked after the failure.
    EXPECT_FALSE(TapBlocker::IsBlock());
    EXPECT_EQ(ReferenceCounters::Network().Count(), 0);
}

TEST(IHasSealIdFindByNumber, FindsTheFirstItemOfTheNumberOrNothing) {
    struct Item final : IHasSealId {
        int number;
        int sealId;
        Item(int n, int s) : number(n), sealId(s) {}
        int Number() const override { return number; }
        int SealId() const override { return sealId; }
        bool CanAffix() const override { return false; }
    };
    // Items b and c share number 2, so the search has to return b, the earlier one.
    const Item a(1, 0), b(2, 5), c(2, 9);
    const std::vector<const IHasSealId*> items{&a, &b, &c};
    EXPECT_EQ(IHasSealIdExtensionMethods::FindByNumber(items, 2), &b);
    EXPECT_EQ(IHasSealIdExtensionMethods::FindByNumber(items, 1), &a);
    EXPECT_EQ(IHasSealIdExtensionMethods::FindByNumber(items, 3), nullptr);
    // The search also works on shared pointers and then returns one, null when nothing matches.
    // Number 4 is found at index 0, so the number is compared and not the position.
    const std::vector<std::shared_ptr<Item>> shared{std::make_shared<Item>(4, 0)};
    EXPECT_EQ(IHasSealIdExtensionMethods::FindByNumber(shared, 4), shared[0]);
    EXPECT_EQ(IHasSealIdExtensionMethods::FindByNumber(shared, 1), nullptr);
}

}  // namespace
