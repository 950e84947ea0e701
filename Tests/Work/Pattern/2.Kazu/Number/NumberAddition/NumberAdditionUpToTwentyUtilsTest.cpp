#include <fstream>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/TempFolder.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToTwenty/Common/NumberAdditionUpToTwentyUtils.h"

namespace {

using namespace MyProject;
using NumberAdditionUpToTwenty::NumberAdditionUpToTwentyUtils;
using NumberAdditionUpToTwenty::PickRule;

WorkMixPatternSetupData Task(int taskId) { return WorkMixPatternSetupData(nullptr, WorkId("twenty"), MissionNumber(1), taskId, 1, false, true); }

// A root with the shipped problems up to twenty and a small task table of our own.
struct TwentyRoot {
    TestSupport::TempFolder folder;
    MasterTest::RootScope root{folder.Path().string()};
    explicit TwentyRoot(const std::string& taskRows) {
        std::filesystem::create_directories(folder.Path() / "Master");
        std::filesystem::copy_file(MasterTest::RepoDir() / "Resources" / "Master" / "work_number_addition_up_to_twenty_pattern.json",
                                   folder.Path() / "Master" / "problems.json");
        std::ofstream(folder.Path() / "Master" / "tasks.json") << R"({"source": "test", "m_all": )" << taskRows << "}";
    }
};

TEST(NumberAdditionUpToTwentyUtils, TheShippedAssetLoadsByPathAndReachesItsTables) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    auto utils = Platform::Resources::Load<NumberAdditionUpToTwentyUtils>("Work/Common/NumberAddition/NumberAdditionUpToTwentyUtils");
    ASSERT_TRUE(utils);
    EXPECT_FALSE(utils->Tasks().All().empty());
    EXPECT_FALSE(utils->Problems().All().empty());
}

// 15 is 10 + 5 as well as 11 + 4 and so on: the left-above-ten pick never shows the row from 10,
// the other pick does.
TEST(NumberAdditionUpToTwentyUtils, TheSecondPickNeverShowsALeftNumberOfTenOrLess) {
    Platform::Engine engine;
    TwentyRoot root(R"([{"a": 1, "b": [15]}])");
    const NumberAdditionUpToTwentyUtils utils("Master/tasks", "Master/problems");
    std::set<int> anyLefts, aboveLefts;
    for (int k = 0; k < 100; ++k) {
        const WorkNumberAddition1PatternMaster* any = utils.GetPatternMaster(Task(1));
        const WorkNumberAddition1PatternMaster* above = utils.GetPatternMaster2(Task(1));
        ASSERT_TRUE(any && above);
        EXPECT_EQ(any->TotalNumber(), 15);
        EXPECT_EQ(above->TotalNumber(), 15);
        anyLefts.insert(any->LeftNumber());
        aboveLefts.insert(above->LeftNumber());
    }
    EXPECT_EQ(aboveLefts, (std::set<int>{11, 12, 13, 14}));
    EXPECT_TRUE(anyLefts.count(10)) << "the first pick takes any row with the total";
}

// The totals of one task row do not repeat while others are left, and the draw after a refill does
// not repeat the last one.
TEST(NumberAdditionUpToTwentyUtils, TotalsOfATaskDoNotRepeat) {
    Platform::Engine engine;
    TwentyRoot root(R"([{"a": 4, "b": [12, 16, 19]}])");
    const NumberAdditionUpToTwentyUtils utils("Master/tasks", "Master/problems");
    std::vector<int> totals;
    for (int k = 0; k < 4; ++k) {
        const WorkNumberAddition1PatternMaster* problem = utils.GetPatternMaster2(Task(4));
        ASSERT_TRUE(problem);
        EXPECT_GT(problem->LeftNumber(), 10);
        EXPECT_EQ(problem->LeftNumber() + problem->RightNumber(), problem->TotalNumber());
        totals.push_back(problem->TotalNumber());
    }
    EXPECT_EQ(std::set<int>(totals.begin(), totals.begin() + 3), (std::set<int>{12, 16, 19}));
    EXPECT_NE(totals[3], totals[2]);
}

// 11 is only 10 + 1 here: the second pick finds nothing and the works' step fails the task, as it
// does for a task id without a row or a template without utils.
TEST(NumberAdditionUpToTwentyUtils, ATotalWithoutAFittingRowFailsOnlyTheRuleItBreaks) {
    Platform::Engine engine;
    TwentyRoot root(R"([{"a": 1, "b": [11]}])");
    auto utils = std::make_shared<NumberAdditionUpToTwentyUtils>("Master/tasks", "Master/problems");
    EXPECT_EQ(utils->GetPatternMaster2(Task(1)), nullptr);
    Platform::AssetRef<NumberAdditionUpToTwentyUtils> ref;
    EXPECT_THROW(NumberAdditionUpToTwenty::PickPatternMaster(ref, Task(1), PickRule::AnyRow), Platform::InvalidOperationException);
    ref.Set("Master/utils", utils);
    EXPECT_EQ(NumberAdditionUpToTwenty::PickPatternMaster(ref, Task(1), PickRule::AnyRow).LeftNumber(), 10);
    EXPECT_THROW(NumberAdditionUpToTwenty::PickPatternMaster(ref, Task(1), PickRule::LeftAboveTen), Platform::InvalidOperationException);
    EXPECT_THROW(utils->GetPatternMaster(Task(2)), Platform::InvalidOperationException);
}

}  // namespace
