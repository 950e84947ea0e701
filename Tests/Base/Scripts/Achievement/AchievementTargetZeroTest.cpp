/*
 * Checks that an achievement row with a target of 0 is complete for a child without progress, and
 * that the shares computed from it come out as 1 instead of not-a-number.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "Base/Scripts/Achievement/AchievementMaster/AchievementMaster.h"
#include "Base/Scripts/System/Data/ThemeWorkDatas.h"
#include "Base/Scripts/System/Data/WorkDatas.h"
#include "Tests/Base/Scripts/System/Data/CollectionsTestSupport.h"

namespace {

using namespace MyProject;

class AchievementTargetZeroTest : public CollectionsTest::StoreFixture {};

// A row whose target is 0 is reached from the start: its progress is whole, never 0/0.
TEST_F(AchievementTargetZeroTest, ATargetOfZeroCountsAsReached) {
    // One type counts the seals of selection works and the other those of theme works, so both
    // sources of progress meet the zero target.
    for (AchievementConditionType type : {AchievementConditionType::SELECTION_WORK_SEAL, AchievementConditionType::THEME_WORK_SEAL}) {
        const AchievementMaster row("zero", type, "", 0, 0, 1, false, 1, "", "achievement/001_achievement.ogg");
        const WorkDatas& works = child->WorkDatas();
        const ThemeWorkDatas& themes = child->ThemeWorkDatas2();
        EXPECT_TRUE(row.IsCompleted(*child));
        const float amount = row.GetProgressAmount(works, themes);
        EXPECT_FALSE(std::isnan(amount));
        EXPECT_FLOAT_EQ(amount, 1.0f);
        EXPECT_FLOAT_EQ(row.GetStatus(*child).NearlyCompleteProgressAmount(), 1.0f);
        EXPECT_EQ(row.GetClampedCurrentProgress(works, themes), 0);
    }
}

}  // namespace
