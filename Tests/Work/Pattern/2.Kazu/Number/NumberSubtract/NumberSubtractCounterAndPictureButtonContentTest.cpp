// The shipped rows of the subtraction works answered with picture buttons, a counter or a dragged arrow:
// every task of the ten missions has its row, and every value a row can draw has a problem that its
// screen can show and that leaves it a right answer to give.
#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/SubtractShippedRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionMany/NumberAdditionMany1/NumberAdditionMany1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Master/Generated/WorkNumberSubtractTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFew/Common/NumberSubtractFewPicks.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/Common/NumberSubtractLessThanPicks.h"

namespace {

using namespace MyProject;
using SubtractShippedRows::Controller;
using SubtractShippedRows::MissionTaskIds;

// The problems of the shared table with that left number that take at least one and leave at least one.
std::vector<const WorkNumberSubtract1PatternMaster*> TakeAndLeave(const WorkNumberSubtract1PatternMasterTableObject& problems, int left) {
    std::vector<const WorkNumberSubtract1PatternMaster*> out;
    for (const auto& p : problems.All())
        if (p.LeftNumber() == left && p.RightNumber() >= 1 && p.ResultNumber() >= 1 && p.LeftNumber() - p.RightNumber() == p.ResultNumber()) out.push_back(&p);
    return out;
}

// How many fewer with picture buttons: both groups in one row of the grid (the button's pictures slide
// straight up), so the larger group holds 2 up to the row's length.
TEST(NumberSubtractPictureButtonContent, EveryHowManyFewerPictureTaskFitsOneRowAndHasAProblem) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const int column = Controller("NumberSubtractFew1")["m_spriteButtonColumn"];
    const SubtractShippedRows::TablePaths paths = SubtractShippedRows::Tables("number_subtract_few_1", "NumberSubtractFew1");
    const std::string tableName = paths.tasks;
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(tableName);
    const auto problems = WorkNumberSubtract1PatternMasterTableObject::Load(paths.problems);
    EXPECT_NO_THROW(NumberSubtractFew::CheckTasks(tasks->All(), tableName, *problems, NumberSubtractFew::Shown::Pictures));
    for (int id : MissionTaskIds("number_subtract_few_1")) {
        const WorkTaskPatternMaster* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks->All(), id);
        ASSERT_NE(row, nullptr) << id;
        for (int left : row->PatternIds()) {
            EXPECT_TRUE(2 <= left && left <= column) << "task " << id << " left " << left;
            EXPECT_FALSE(TakeAndLeave(*problems, left).empty()) << "task " << id << " left " << left;
        }
    }
}

// How much smaller with the counter: the counter starts at 0 and only a change is judged, so every
// problem leaves at least 1; both numbers stand on the line from 1 to 9.
TEST(NumberSubtractCounterContent, EveryHowMuchSmallerCounterTaskHasAProblemOnTheLineLeavingOne) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const SubtractShippedRows::TablePaths paths = SubtractShippedRows::Tables("number_subtract_few_3", "NumberSubtractFew3");
    const std::string tableName = paths.tasks;
    const int lineEnd = MyProject::WorkRows::FindShipped("number_subtract_few_3_1")->Int("line_end");
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(tableName);
    const auto problems = WorkNumberSubtract1PatternMasterTableObject::Load(paths.problems);
    EXPECT_NO_THROW(NumberSubtractFew::CheckTasks(tasks->All(), tableName, *problems, NumberSubtractFew::Shown::OnLine));
    for (int id : MissionTaskIds("number_subtract_few_3")) {
        const WorkTaskPatternMaster* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks->All(), id);
        ASSERT_NE(row, nullptr) << id;
        for (int left : row->PatternIds()) {
            EXPECT_TRUE(2 <= left && left <= std::min(lineEnd, 9)) << "task " << id << " left " << left;
            EXPECT_FALSE(TakeAndLeave(*problems, left).empty()) << "task " << id << " left " << left;
        }
    }
}

// The numerals a template lays out on its line (the dragged-arrow screen labels them from 1).
int NumeralsOnLine(const std::string& templateName) {
    const nlohmann::json body = SubtractShippedRows::Template(templateName);
    for (const auto& child : body["children"])
        if (child["name"] == "NumberLine")
            for (const auto& part : child["children"])
                if (part["name"] == "Numbers") return static_cast<int>(part["children"].size());
    return 0;
}

// Less than with the counter (1 to 9, starting at L, only a change judged) and with the dragged arrow (a line
// labelled from 1): every left number of a row has a problem taking at least one and leaving at least 1,
// both on the line.
TEST(NumberSubtractCounterContent, EveryLessThanCounterAndArrowTaskHasAProblemOnItsLine) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    struct Work {
        const char* workId;
        const char* templateName;
        int lineEnd;
    };
    for (const Work& work : {Work{"number_subtract_less_than_1", "NumberSubtractLessThan1",
                                  MyProject::WorkRows::FindShipped("number_subtract_less_than_1_1")->Int("line_end")},
                             Work{"number_subtract_less_than_3", "NumberSubtractLessThan3", NumeralsOnLine("NumberSubtractLessThan3")}}) {
        SCOPED_TRACE(work.workId);
        const SubtractShippedRows::TablePaths paths = SubtractShippedRows::Tables(work.workId, work.templateName);
        const std::string tableName = paths.tasks;
        const auto tasks = WorkNumberSubtractLessThan1Master::LoadTableObject(tableName);
        const auto problems = WorkNumberSubtract1PatternMasterTableObject::Load(paths.problems);
        EXPECT_NO_THROW(NumberSubtractLessThan::CheckTasks(tasks->All(), tableName, *problems));
        EXPECT_GE(work.lineEnd, 9);
        for (int id : MissionTaskIds(work.workId)) {
            const WorkNumberSubtractLessThan1Master* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks->All(), id);
            ASSERT_NE(row, nullptr) << id;
            for (int left : row->LeftNumbers()) {
                EXPECT_TRUE(2 <= left && left <= std::min(work.lineEnd, 9)) << "task " << id << " left " << left;
                EXPECT_FALSE(TakeAndLeave(*problems, left).empty()) << "task " << id << " left " << left;
            }
        }
    }
}

// How many remain with picture buttons: the group fits the grid of two rows, every left number has a problem
// that takes some and leaves some (a button of no pictures has nothing to show), and each such problem's two
// buttons offer its answer once.
TEST(NumberSubtractPictureButtonContent, EveryRemainPictureTaskOffersItsAnswerOnOneOfTwoButtons) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const nlohmann::json controller = Controller("NumberSubtractRemain1");
    const std::string tableName = controller["m_masterTable"];
    const int column = controller["m_spriteButtonColumn"];
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(tableName);
    const auto problems = WorkNumberSubtract1PatternMasterTableObject::Load(controller["m_patternMasterTable"]);
    EXPECT_NO_THROW(NumberSubtractFew::CheckTasks(tasks->All(), tableName, *problems, NumberSubtractFew::Shown::Pictures));
    for (int id : MissionTaskIds("number_subtract_remain_1")) {
        const WorkTaskPatternMaster* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks->All(), id);
        ASSERT_NE(row, nullptr) << id;
        for (int left : row->PatternIds()) {
            EXPECT_TRUE(2 <= left && left <= 2 * column) << "task " << id << " left " << left;
            const auto drawn = TakeAndLeave(*problems, left);
            EXPECT_FALSE(drawn.empty()) << "task " << id << " left " << left;
            for (const WorkNumberSubtract1PatternMaster* p : drawn) {
                for (int k = 0; k < 10; ++k) {
                    const std::vector<int> choices = NumberAdditionMany::NumberAdditionMany1::ChoiceNumbers(left, p->ResultNumber());
                    ASSERT_EQ(choices.size(), 2u) << p->FormulaTextWithResultNumber();
                    EXPECT_EQ(std::count(choices.begin(), choices.end(), p->ResultNumber()), 1) << p->FormulaTextWithResultNumber();
                    // A group of 2 offers 1 and 2; a larger one only numbers below it.
                    for (int n : choices) EXPECT_TRUE(0 < n && (n < left || left == 2)) << p->FormulaTextWithResultNumber() << " offers " << n;
                }
            }
        }
    }
}

}  // namespace
