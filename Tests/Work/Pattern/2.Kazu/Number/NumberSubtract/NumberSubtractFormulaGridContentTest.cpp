// The shipped rows the subtraction formula and grid works read: every task the missions give a work
// has its row, every left number a row can draw has a problem, and every problem fits the screen
// that asks it (a formula read as three characters, a result the buttons or the writing can give,
// a table whose cells and choices the screen can fill).
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Master/Generated/WorkNumberSubtractTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFormula/NumberSubtractFormula4/NumberSubtractFormula4Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/Common/NumberSubtractGridRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberGrid/NumberGridCore1/NumberGridCore1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberGrid/NumberGridCore2/NumberGridCore2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberGrid/NumberGridCore4/NumberGridCore4Controller.h"

namespace {

using namespace MyProject;
using F4 = NumberSubtractFormula::NumberSubtractFormula4::NumberSubtractFormula4Controller;
using Core1 = NumberGrid::NumberGridCore1::NumberGridCore1Controller;
using Core2 = NumberGrid::NumberGridCore2::NumberGridCore2Controller;
using Core4 = NumberGrid::NumberGridCore4::NumberGridCore4Controller;

std::vector<const WorkNumberSubtract1PatternMaster*> WithLeft(const WorkNumberSubtract1PatternMasterTableObject& table, int left) {
    std::vector<const WorkNumberSubtract1PatternMaster*> out;
    for (const WorkNumberSubtract1PatternMaster& row : table.All())
        if (row.LeftNumber() == left) out.push_back(&row);
    return out;
}

// Every formula task draws a left number with problems of single digits: the choose screen reads
// three characters, the make screen reaches the number taken with its keys (0 to 9), the answer
// screen has two wrong neighbours to offer and the writing screen asks one numeral.
TEST(NumberSubtractFormulaContent, EveryTaskDrawsProblemsEveryFormulaScreenCanAsk) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto tasks = WorkTaskPatternMaster::LoadTableObject("Master/work_number_subtract_formula");
    const auto problems = WorkNumberSubtract1PatternMasterTableObject::Load("Master/work_number_subtract_1_pattern");
    for (int taskId = 1; taskId <= 50; ++taskId) {
        const WorkTaskPatternMaster* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks->All(), taskId);
        ASSERT_NE(task, nullptr) << taskId;
        ASSERT_FALSE(task->PatternIds().empty()) << taskId;
        for (int left : task->PatternIds()) {
            const auto rows = WithLeft(*problems, left);
            ASSERT_FALSE(rows.empty()) << "task " << taskId << " left " << left;
            for (const WorkNumberSubtract1PatternMaster* row : rows) {
                SCOPED_TRACE(row->FormulaTextWithResultNumber());
                EXPECT_EQ(row->LeftNumber() - row->RightNumber(), row->ResultNumber());
                EXPECT_EQ(row->FormulaText().size(), 3u) << "the read-out pairs three characters";
                EXPECT_LE(row->RightNumber(), 9) << "the keys reach 9";
                EXPECT_GE(row->ResultNumber(), 0);
                EXPECT_LE(row->ResultNumber(), 9) << "one numeral to write";
                EXPECT_EQ(F4::CreateChoiceNumbers(row->ResultNumber()).size(), 3u);
            }
        }
    }
}

struct GridWork {
    const char* table;
    NumberSubtractGrid::GridRows::Screen screen;
    int maxNumber;
    bool isUpToNineteen;
};

// Every grid task row fits its screen and every left number it allows has problems in each pool it
// draws from, whose cells give the screen the wrong numbers it offers.
TEST(NumberSubtractGridContent, EveryTaskRowFitsItsScreenAndDrawsProblems) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    using NumberSubtractGrid::GridRows::Screen;
    const auto shared = WorkNumberSubtract1PatternMasterTableObject::Load("Master/work_number_subtract_1_pattern");
    const auto carryDown = WorkNumberSubtract1PatternMasterTableObject::Load("Master/work_number_subtract_carry_down_pattern");
    for (const WorkNumberSubtract1PatternMaster& row : carryDown->All()) {
        EXPECT_GT(row.LeftNumber(), 10) << row.FormulaText();
        EXPECT_LT(row.ResultNumber(), 10) << row.FormulaText() << " crosses ten";
        EXPECT_LE(row.RightNumber(), 9) << row.FormulaText();
    }
    for (const GridWork& work : {GridWork{"work_number_subtract_grid_tap", Screen::Tap, 10, false},
                                 GridWork{"work_number_subtract_grid_drag", Screen::Drag, 9, false},
                                 GridWork{"work_number_subtract_grid_nineteen_tap", Screen::Tap, 20, true},
                                 GridWork{"work_number_subtract_grid_nineteen_drag", Screen::Drag, 19, true}}) {
        SCOPED_TRACE(work.table);
        const auto tasks = WorkNumberSubtractGrid1Master::LoadTableObject(std::string("Master/") + work.table);
        EXPECT_NO_THROW(NumberSubtractGrid::GridRows::Check(tasks->All(), work.screen));
        for (int taskId = 1; taskId <= 50; ++taskId) {
            const WorkNumberSubtractGrid1Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks->All(), taskId);
            ASSERT_NE(task, nullptr) << taskId;
            const bool isFirstHalf = taskId <= 25;
            for (int left : task->LeftNumbers()) {
                std::vector<const WorkNumberSubtract1PatternMaster*> pool = WithLeft(work.isUpToNineteen && !isFirstHalf ? *carryDown : *shared, left);
                if (work.isUpToNineteen && isFirstHalf)
                    std::erase_if(pool, [](const WorkNumberSubtract1PatternMaster* r) { return r->ResultNumber() <= 10; });
                ASSERT_FALSE(pool.empty()) << "task " << taskId << " left " << left;
                if (!work.isUpToNineteen) {
                    EXPECT_LE(left, 10) << "within ten";
                }
                for (const WorkNumberSubtract1PatternMaster* row : pool) {
                    // Any cell of a table of these rows lies between 0 and the left number.
                    for (int value : {row->ResultNumber(), row->LeftNumber() - 1, 1}) {
                        if (value < 0) continue;
                        // The wrong numbers beside any cell value: the tap table feeds the missing-number and the
                        // wrong-cell screens (and the written one), the drag table the hidden-cell screen.
                        if (work.screen == Screen::Tap) {
                            EXPECT_GE(Core1::WrongCandidates(value, work.maxNumber).size(), 2u) << value;
                            EXPECT_NE(Core2::ChooseWrongValue(value, work.maxNumber), 0) << value;
                        } else {
                            EXPECT_GE(Core4::WrongCandidates({value}, work.maxNumber).size(), 2u) << value;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
