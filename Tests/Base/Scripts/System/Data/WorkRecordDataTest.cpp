/*
 * Checks the stored result of a work and the entry of its play history, both of which look up
 * their master rows by id. Ids without a row give null instead of an error, and the object stays
 * usable.
 */
#include "Base/Scripts/System/Data/WorkRecordData.h"

#include <gtest/gtest.h>

#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scripts/System/Data/WorkHistoryData.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Base/Scripts/System/Data/CollectionsTestSupport.h"

namespace {

using namespace MyProject;

class WorkRecordDataTest : public ::testing::Test {
protected:
    // Set up anew for each test and held while it runs, so the ids are looked up in the shipped
    // tables.
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
};

TEST_F(WorkRecordDataTest, ResolvesSealRowsPerMissionAndLeavesTheRestEmpty) {
    const WorkRecordData record("select_hiragana_1", {3, -1, 0}, {});
    const auto& seals = record.SealMasters();
    ASSERT_NE(seals[0], nullptr);
    EXPECT_EQ(seals[0], SealMasterTable::FindBySealId(3));
    // Covers the ids -1 and 0 as well as the missions for which no id was given: all of them read
    // as no seal.
    for (size_t k = 1; k < seals.size(); ++k) EXPECT_EQ(seals[k], nullptr) << "mission " << k + 1;
    EXPECT_TRUE(record.IsValid());
    EXPECT_EQ(record.WorkMaster(), WorkMasterTable::FindByWorkId(WorkId("select_hiragana_1")));
    const WorkRecordData unknownSeal("select_hiragana_1", {9999}, {});
    EXPECT_EQ(unknownSeal.SealMasters()[0], nullptr);
}

TEST_F(WorkRecordDataTest, IsCompletedOnlyWithAllTenFlagsSet) {
    const std::vector<bool> ten(10, true);
    std::vector<bool> nineOfTen(10, true);
    // A single gap in the middle is enough, so the flags must all be looked at and not just the
    // last one.
    nineOfTen[4] = false;
    EXPECT_TRUE(WorkRecordData("select_hiragana_1", {}, ten).IsCompleted());
    EXPECT_FALSE(WorkRecordData("select_hiragana_1", {}, nineOfTen).IsCompleted());
    EXPECT_FALSE(WorkRecordData("select_hiragana_1", {}, std::vector<bool>(9, true)).IsCompleted()) << "a missing entry is not completed";
    EXPECT_FALSE(WorkRecordData("select_hiragana_1", {}, {}).IsCompleted());
}

TEST_F(WorkRecordDataTest, ARecordOfAWorkNoLongerShippedIsNotValid) {
    const WorkRecordData record("retired_work", {1}, std::vector<bool>(10, true));
    EXPECT_FALSE(record.IsValid());
    EXPECT_EQ(record.WorkMaster(), nullptr);
    // Completion depends on the flags alone. A caller that wants completed works which still exist
    // has to ask IsValid too.
    EXPECT_TRUE(record.IsCompleted());
}

TEST_F(WorkRecordDataTest, CopiesAStoredRecord) {
    CollectionsTest::FakeSelectionWorkRecord stored;
    stored.workId = "select_katakana";
    stored.completes[0] = true;
    stored.seals[0] = 2;
    const WorkRecordData record(stored);
    // Changes the source after the copy. A record that kept a reference would now report 4.
    stored.seals[0] = 4;
    EXPECT_EQ(record.WorkId(), "select_katakana");
    EXPECT_EQ(record.SealIds().size(), 10u);
    EXPECT_EQ(record.SealIds()[0], 2) << "a copy, not a view";
    EXPECT_TRUE(record.Completes()[0]);
    EXPECT_EQ(record.SealMasters()[0], SealMasterTable::FindBySealId(2));
}

class WorkHistoryDataTest : public WorkRecordDataTest {};

TEST_F(WorkHistoryDataTest, AMissingWorkFallsBackToLevelOneLetters) {
    // A fixed time, 1000 hours after the clock's epoch, so the history entry must hand back
    // exactly this value and not the current time.
    const auto when = std::chrono::system_clock::time_point{} + std::chrono::hours{1000};
    const WorkHistoryData gone(WorkId("retired_work"), MissionNumber(3), -1, when);
    EXPECT_FALSE(gone.IsValid());
    EXPECT_EQ(gone.WorkLevel(), 1);
    EXPECT_EQ(gone.WorkType(), WorkType::MOJI);
    EXPECT_EQ(gone.SealMaster(), nullptr);
    EXPECT_EQ(gone.PlayDateTime(), when);

    const WorkHistoryData shape(WorkId("car_turn_1"), MissionNumber(2), 5, when);
    EXPECT_TRUE(shape.IsValid());
    EXPECT_EQ(shape.WorkLevel(), 3);
    EXPECT_EQ(shape.WorkType(), WorkType::CHIE);
    EXPECT_EQ(shape.SealMaster(), SealMasterTable::FindBySealId(5));
    EXPECT_EQ(shape.MissionNumber().Value(), 2);
}

}  // namespace
