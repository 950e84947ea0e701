#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/PlayerDataForDebug/PlayerDataForDebug.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Tests/Base/Scripts/System/Data/CollectionsTestSupport.h"

namespace {

using namespace MyProject;

class PlayerDataForDebugTest : public CollectionsTest::StoreFixture {
protected:
    int WorksAt(int32_t progress) const {
        int count = 0;
        for (const WorkMaster& row : WorkMasterTable::All()) count += child->GetSelectionWorkProgress(row.WorkId()) == progress ? 1 : 0;
        return count;
    }
    int ThemeWorksAt(int32_t progress) const {
        int count = 0;
        for (const ThemeWorkMaster& row : ThemeWorkMasterTable::All()) count += child->GetThemeWorkProgress(row.ThemeWorkId()) == progress ? 1 : 0;
        return count;
    }
};

// On the desktop the stores are files on this machine, so a completion always runs.
TEST_F(PlayerDataForDebugTest, CompletingAllGivesEveryWorkTenAndEveryThemeWorkFortyThenReportsOnce) {
    const int works = static_cast<int>(WorkMasterTable::All().size());
    const int themeWorks = static_cast<int>(ThemeWorkMasterTable::All().size());
    ASSERT_GT(works, 0);
    ASSERT_GT(themeWorks, 0);

    EXPECT_TRUE(UserDataTest::Done(PlayerDataForDebug::CompleteAllWorkDataForDebugAsync(child, owner)));
    EXPECT_EQ(WorksAt(10), works);
    EXPECT_EQ(ThemeWorksAt(40), 0) << "the selection works alone";
    EXPECT_FALSE(TapBlocker::IsBlock());

    int completed = 0;
    PlayerDataForDebug::CompleteAllForDebug(child, owner, [&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(WorksAt(10), works);
    EXPECT_EQ(ThemeWorksAt(40), themeWorks);
    EXPECT_FALSE(TapBlocker::IsBlock()) << "every block released";

    PlayerDataForDebug::CompleteAllThemeWorkDataForDebug(child, owner, nullptr);  // no action: skipped
    EXPECT_EQ(ThemeWorksAt(40), themeWorks);
}

TEST_F(PlayerDataForDebugTest, AStorageFailureEndsTheRunWithItAndReleasesTheTapBlock) {
    flaky->failCommits = true;
    EXPECT_ANY_THROW(UserDataTest::Done(PlayerDataForDebug::CompleteAllWorkDataForDebugAsync(child, owner)));
    EXPECT_FALSE(TapBlocker::IsBlock());
    EXPECT_EQ(WorksAt(10), 0);
}

}  // namespace
