// The subtraction maze: the road shows true subtractions, no other cell a true one (a wrong result of 0
// would be true for 1 - 1), and rows whose pool cannot fill a grid of their size are refused by task.
#include <regex>
#include <set>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberMaze/NumberMazeBoard.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtractMaze/Scripts/NumberSubtractMaze1/NumberSubtractMaze1Controller.h"

namespace MyProject {
namespace {

using Core = NumberSubtractMazeCore1Controller;
using Work = NumberSubtractMaze1::NumberSubtractMaze1Controller;

TEST(NumberSubtractMazeCore1, AWrongResultIsOneOffAtLeastOneBelowTheFirstNumberAndNeverTheTrueOne) {
    struct Case {
        int first, result;
        std::set<int> shown;
    };
    for (const Case& c : {Case{5, 1, {2}}, Case{5, 5, {4}}, Case{10, 9, {8}}, Case{1, 1, {0}}, Case{12, 9, {8, 10}}, Case{1, 0, {1}}, Case{0, 0, {1}},
                          Case{3, 0, {1}}}) {
        std::set<int> seen;
        for (int draw = 0; draw < 100; ++draw) seen.insert(Core::WrongResult(c.result, c.first));
        EXPECT_EQ(seen, c.shown) << c.first << " - ... = " << c.result;
        EXPECT_FALSE(seen.contains(c.result)) << "a true subtraction off the road";
    }
}

// "12<size..>-</size>3<size..>=</size>9" as its three numbers.
std::vector<int> FormulaNumbers(const std::string& text) {
    const std::string plain = std::regex_replace(text, std::regex("<[^>]*>"), " ");
    std::vector<int> numbers;
    const std::regex digits("\\d+");
    for (std::sregex_iterator it(plain.begin(), plain.end(), digits), end; it != end; ++it) numbers.push_back(std::stoi(it->str()));
    return numbers;
}

TEST(NumberSubtractMaze1, TheRoadShowsTrueSubtractionsOfTheTasksFirstNumbersAndNoOtherCellDoes) {
    for (int taskId : {1, 46}) {
        AdditionCoreTest::Board b;
        auto* work = NumberMazeTest::SetUpTask<Work>(b, "Work/Common/NumberSubtractMaze/NumberSubtractMaze1", "number_subtract_maze_1", taskId);
        const auto tasks = WorkTaskMazeMaster::LoadTableObject(work->m_masterTable);
        const std::vector<int>& firsts = tasks->All()[static_cast<size_t>(taskId - 1)].PatternIds();
        const std::vector<NumberSubtractMazeCore1::MazeCell*> cells = AdditionCoreTest::Shown<NumberSubtractMazeCore1::MazeCell>(b.root);
        const std::vector<int> road = NumberMazeTest::PathCells(*work->m_coreController->m_coreController);
        const std::set<int> onRoad(road.begin(), road.end());
        std::set<std::vector<int>> shown;
        for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
            const std::vector<int> n = FormulaNumbers(AdditionCoreTest::TextOf(const_cast<Platform::TextMesh*>(cells[static_cast<size_t>(i)]->FormulaText())));
            ASSERT_EQ(n.size(), 3u);
            EXPECT_TRUE(std::find(firsts.begin(), firsts.end(), n[0]) != firsts.end()) << "task " << taskId << " cell " << i;
            EXPECT_EQ(n[0] - n[1] == n[2], onRoad.contains(i)) << "task " << taskId << " cell " << i << ": " << n[0] << "-" << n[1] << "=" << n[2];
            EXPECT_TRUE(shown.insert({n[0], n[1]}).second) << "a subtraction on two cells";
        }
        EXPECT_EQ(b.host.title.text, Core::TITLE);
        EXPECT_EQ(b.host.title.voiceFileNames, std::vector<std::string>{Core::TITLE_VOICE});
    }
}

TEST(NumberSubtractMaze1, RowsWhosePoolCannotFillTheirGridAreRefusedByTask) {
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    const auto formulas = Work::Formulas::Load("Master/work_number_subtract_1_pattern");
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    struct Case {
        WorkTaskMazeMaster bad;
        const char* why;
    };
    // First number 7 gives eight subtractions, fewer than the nine cells of a 3 x 3 grid.
    for (const Case& c : {Case{WorkTaskMazeMaster(9, 3, 3, {7}), "8 subtractions for a maze of 9 cells"},
                          Case{WorkTaskMazeMaster(9, 9, 1, {7, 8}), "no stored grid"}}) {
        const MasterTableObject<WorkTaskMazeMaster> tasks({WorkTaskMazeMaster(1, 3, 3, {5, 6}), c.bad});
        try {
            Work::Validate(tasks, "subtraction rows", *formulas, *grids);
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("subtraction rows task 9"), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
}

TEST(NumberSubtractMazeContent, EveryShippedRowFillsItsGridsAndNoWrongResultIsTrue) {
    AdditionCoreTest::Board b;
    auto* work = b.Make<Work>("Work/Common/NumberSubtractMaze/NumberSubtractMaze1");
    ASSERT_NE(work, nullptr);
    const auto tasks = WorkTaskMazeMaster::LoadTableObject(work->m_masterTable);
    const auto formulas = Work::Formulas::Load(work->m_formulaMasterTable);
    EXPECT_NO_THROW(Work::Validate(*tasks, work->m_masterTable, *formulas,
                                   *WorkGridMaze1PatternMasterTableObject::Load(work->m_coreController->m_gridPatternMasterTable)));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("number_subtract_maze_1", tasks->All());
    for (const WorkTaskMazeMaster& task : tasks->All())
        for (const WorkNumberSubtract1PatternMaster* formula : Work::Pool(task, *formulas))
            for (int draw = 0; draw < 4; ++draw)
                EXPECT_NE(Core::WrongResult(formula->ResultNumber(), formula->FirstNumber()), formula->ResultNumber()) << "task " << task.TaskId();
}

}  // namespace
}  // namespace MyProject
