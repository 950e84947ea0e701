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
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/Common/NumberAdditionCarryUpUtils.h"

namespace {

using namespace MyProject;
using NumberAdditionCarryUp::NumberAdditionCarryUpUtils;

WorkMixPatternSetupData Task(int taskId) { return WorkMixPatternSetupData(nullptr, WorkId("carry"), MissionNumber(1), taskId, 1, false, true); }

// A root with the shipped carrying problems and a small task table of our own.
struct CarryRoot {
    TestSupport::TempFolder folder;
    MasterTest::RootScope root{folder.Path().string()};
    explicit CarryRoot(const std::string& taskRows) {
        std::filesystem::create_directories(folder.Path() / "Master");
        std::filesystem::copy_file(MasterTest::RepoDir() / "Resources" / "Master" / "work_number_addition_carry_up_pattern.json",
                                   folder.Path() / "Master" / "problems.json");
        std::ofstream(folder.Path() / "Master" / "tasks.json") << R"({"source": "test", "m_all": )" << taskRows << "}";
    }
};

// The shipped asset loads by resource path as the templates name it, with both of its tables.
TEST(NumberAdditionCarryUpUtils, TheShippedAssetLoadsByPathAndReachesItsTables) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    auto utils = Platform::Resources::Load<NumberAdditionCarryUpUtils>("Work/Common/NumberAddition/NumberAdditionCarryUpUtils");
    ASSERT_TRUE(utils);
    EXPECT_EQ(utils->MasterTable(), "Master/work_number_addition_carry_up");
    EXPECT_FALSE(utils->Tasks().All().empty());
    EXPECT_FALSE(utils->Problems().All().empty());
}

TEST(NumberAdditionCarryUpUtils, ADamagedAssetNamesItsFileAndField) {
    struct Case { const char* text; const char* field; };
    for (const Case& c : {Case{R"({"m_patternMasterTable": "Master/p"})", "m_masterTable"}, Case{R"({"m_masterTable": "Master/t", "m_patternMasterTable": 3})", "m_patternMasterTable"},
                          Case{"[]", "m_masterTable"}, Case{"{", "m_masterTable"}}) {
        try {
            NumberAdditionCarryUpUtils::Parse(c.text, "utils.carryup.json");
            ADD_FAILURE() << c.text;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find("utils.carryup.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << c.text << ": " << e.what();
        }
    }
}

// A pattern id is a total: the problem has it, the ids of a task do not repeat while others are left,
// and the fourth draw of three ids never repeats the third.
TEST(NumberAdditionCarryUpUtils, DrawsEachPatternIdOfTheTaskAsATotalWithoutRepeats) {
    Platform::Engine engine;
    CarryRoot root(R"([{"a": 7, "b": [11, 12, 13]}, {"a": 7, "b": [18]}, {"a": 8, "b": [18]}])");
    const NumberAdditionCarryUpUtils utils("Master/tasks", "Master/problems");
    std::vector<int> totals;
    for (int k = 0; k < 4; ++k) {
        const WorkNumberAddition1PatternMaster* problem = utils.GetPatternMaster(Task(7));
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->LeftNumber() + problem->RightNumber(), problem->TotalNumber());
        totals.push_back(problem->TotalNumber());
    }
    EXPECT_EQ(std::set<int>(totals.begin(), totals.begin() + 3), (std::set<int>{11, 12, 13})) << "the first row of task 7 is read";
    EXPECT_NE(totals[3], totals[2]);
    const WorkNumberAddition1PatternMaster* nine = utils.GetPatternMaster(Task(8));
    ASSERT_TRUE(nine);
    EXPECT_EQ(nine->LeftNumber(), 9);
}

TEST(NumberAdditionCarryUpUtils, AnIdWithoutProblemsGivesNothingAndAMissingTaskThrows) {
    Platform::Engine engine;
    CarryRoot root(R"([{"a": 1, "b": [25]}])");
    auto utils = std::make_shared<NumberAdditionCarryUpUtils>("Master/tasks", "Master/problems");
    EXPECT_EQ(utils->GetPatternMaster(Task(1)), nullptr);
    EXPECT_THROW(utils->GetPatternMaster(Task(2)), Platform::InvalidOperationException);
    // The works' step turns nothing into a failure the host reports, as it does a template without utils.
    Platform::AssetRef<NumberAdditionCarryUpUtils> ref;
    EXPECT_THROW(NumberAdditionCarryUp::PickPatternMaster(ref, Task(1)), Platform::InvalidOperationException);
    ref.Set("Master/utils", utils);
    EXPECT_THROW(NumberAdditionCarryUp::PickPatternMaster(ref, Task(1)), Platform::InvalidOperationException);
}

}  // namespace
