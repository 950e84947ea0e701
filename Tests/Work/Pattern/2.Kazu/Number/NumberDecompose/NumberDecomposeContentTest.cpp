// The shipped tables the decomposition works' rows name: every task the missions give a work has its row,
// every total of a row splits into two parts from 1 within ten, the tables pass each screen's load
// check, and every split gives its screen a right card. A row that breaks one of these leaves a task
// that cannot be set up or cannot be answered.
#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceTextTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterTable.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Master/Generated/Scripts/Runtime/WorkNumberDeconstructMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposePick.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/NumberDecompose12/NumberDecompose12Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/NumberDecompose14/NumberDecompose14Controller.h"

namespace {

using namespace MyProject;
using NumberDecompose::SplitRule;

// The decomposition works and the rule each screen checks at load; their tables are their rows'.
struct Work {
    const char* workId;
    SplitRule rule;
};
const std::vector<Work>& Works() {
    static const std::vector<Work> works{
        {"number_decompose_2", SplitRule::Any},   {"number_decompose_4", SplitRule::Any},
        {"number_decompose_5", SplitRule::Any},   {"number_decompose_12", SplitRule::TwoSplitsIntoOnes},
        {"number_decompose_15", SplitRule::Any}, {"number_decompose_3", SplitRule::SomethingToDrag}, {"number_decompose_13", SplitRule::Any},
        {"number_decompose_1", SplitRule::BothPartsFromOne}, {"number_decompose_11", SplitRule::Any},
        {"number_decompose_14", SplitRule::BothPartsFromOne},
    };
    return works;
}

// Whether the row's task table holds WorkNumberDeconstructNew1Master rows (else New2): the split kinds
// say so by "task_rows", a screen of its own by the class its kind names.
bool OneGroup(const WorkRow& row) {
    if (row.Kind().FindParam("task_rows")) return row.Is("task_rows", "one_group");
    return row.Kind().tables.at("tasks") == "WorkNumberDeconstructNew1Master";
}

std::vector<int> MissionTaskIds(const std::string& workId) {
    std::ifstream in(MasterTest::RepoDir() / "Resources" / "MasterSource" / "work_mission.json");
    std::stringstream text;
    text << in.rdbuf();
    std::vector<int> ids;
    const nlohmann::json source = nlohmann::json::parse(text.str());
    for (const auto& work : source["works"]) {
        if (work["workId"] != workId) continue;
        EXPECT_EQ(work["missions"].size(), 10u) << workId;
        for (const auto& mission : work["missions"]) {
            EXPECT_EQ(mission.size(), 5u) << workId;
            for (const auto& task : mission) ids.push_back(task[1].get<int>());
        }
    }
    return ids;
}

std::vector<NumberDecompose::TaskTotals> TaskTotalsOf(const std::string& table, bool oneGroup) {
    static std::vector<std::shared_ptr<MasterTableObject<WorkNumberDeconstructNew1Master>>> held1;
    static std::vector<std::shared_ptr<MasterTableObject<WorkNumberDeconstructNew2Master>>> held2;
    std::vector<NumberDecompose::TaskTotals> out;
    if (oneGroup) {
        held1.push_back(WorkNumberDeconstructNew1Master::LoadTableObject(table));
        for (const auto& row : held1.back()->All()) out.push_back({row.TaskId(), &row.TotalNumbers()});
    } else {
        held2.push_back(WorkNumberDeconstructNew2Master::LoadTableObject(table));
        for (const auto& row : held2.back()->All()) out.push_back({row.TaskId(), &row.TotalNumbers()});
    }
    return out;
}

TEST(NumberDecomposeContent, EveryMissionTaskHasARowOfTotalsTheScreensCanSplit) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    for (const Work& work : Works()) {
        SCOPED_TRACE(work.workId);
        const TestSupport::ShippedWorkRow shipped(std::string(work.workId) + "_1");
        const std::string& taskTable = shipped.Row().TablePath("tasks");
        const std::string& splitTable = shipped.Row().TablePath("splits");
        const auto splits = WorkNumberAddition1PatternMasterTableObject::Load(splitTable);
        const std::vector<NumberDecompose::TaskTotals> tasks = TaskTotalsOf(taskTable, OneGroup(shipped.Row()));
        EXPECT_NO_THROW(NumberDecompose::CheckTables(taskTable, tasks, splitTable, splits->All(), work.rule));
        const std::vector<int> ids = MissionTaskIds(work.workId);
        ASSERT_EQ(ids.size(), 50u);
        for (int id : ids) {
            const auto row = std::find_if(tasks.begin(), tasks.end(), [id](const auto& t) { return t.taskId == id; });
            ASSERT_NE(row, tasks.end()) << "task " << id;
            for (int total : *row->totals) {
                EXPECT_GE(total, 2) << "task " << id;
                EXPECT_LE(total, 10) << "task " << id;
            }
        }
    }
}

// The split table the rows name (one for all of them, as the checks below assume).
std::string SplitTable() {
    std::set<std::string> tables;
    for (const Work& work : Works()) tables.insert(TestSupport::ShippedWorkRow(std::string(work.workId) + "_1").Row().TablePath("splits"));
    EXPECT_EQ(tables.size(), 1u);
    return *tables.begin();
}

// The voices the screens say for their signs are spoken.
TEST(NumberDecomposeContent, EverySignVoiceOfARowIsSpoken) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    VoiceTextTable::Reload();
    for (const Work& work : Works()) {
        const TestSupport::ShippedWorkRow shipped(std::string(work.workId) + "_1");
        for (const char* name : {"equal_voice", "and_voice"})
            if (shipped.Row().Kind().FindParam(name)) {
                EXPECT_TRUE(VoiceTextTable::Find(shipped.Row().String(name)).has_value()) << work.workId << ": " << name;
            }
    }
    VoiceTextTable::Reload();
}

// Both parts from 1 wherever a split is drawn, so the strictest screen's check passes too.
TEST(NumberDecomposeContent, EverySplitHasBothPartsFromOneAndMakesItsTotal) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto splits = WorkNumberAddition1PatternMasterTableObject::Load(SplitTable());
    std::set<int> totals;
    for (const WorkNumberAddition1PatternMaster& row : splits->All()) {
        EXPECT_EQ(NumberDecompose::SplitFault(row, SplitRule::BothPartsFromOne), "") << row.FormulaTextWithResultNumber();
        totals.insert(row.TotalNumber());
    }
    EXPECT_EQ(totals, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// The gap's two cards: the missing part and one other from 1 to 9, for every split it may get.
TEST(NumberDecomposeContent, TheMissingPartAlwaysHasItsCardAndOneOther) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto splits = WorkNumberAddition1PatternMasterTableObject::Load(SplitTable());
    for (const WorkNumberAddition1PatternMaster& row : splits->All())
        for (int draw = 0; draw < 10; ++draw) {
            const std::vector<int> cards = NumberDecompose::NumberDecompose12::CardNumbers(row.TotalNumber(), row.RightNumber());
            ASSERT_EQ(cards.size(), 2u) << row.FormulaTextWithResultNumber();
            EXPECT_NE(cards[0], cards[1]);
            EXPECT_EQ(std::count(cards.begin(), cards.end(), row.RightNumber()), 1) << row.FormulaTextWithResultNumber();
            for (int n : cards) EXPECT_TRUE(n >= 1 && n <= 9) << row.FormulaTextWithResultNumber() << ": " << n;
        }
}

// The colour screen draws a stored layout of exactly the total within ten columns and two rows.
TEST(NumberDecomposeContent, EveryColourTotalHasALayoutOfTwoRowsAtMost) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const TestSupport::ShippedWorkRow colours("number_decompose_1_1");
    for (const NumberDecompose::TaskTotals& task : TaskTotalsOf(colours.Row().TablePath("tasks"), OneGroup(colours.Row())))
        for (int total : *task.totals) {
            bool found = false;
            for (const CommonLayoutMaster& layout : CommonLayoutMasterTable::All())
                found = found || (layout.Number() == total && layout.Column() <= 10 && layout.Row() <= 2);
            EXPECT_TRUE(found) << "no layout for " << total;
        }
}

// The kinds screen always has its third card (or the fixed 1, 1, 2), so no split of it throws.
TEST(NumberDecomposeContent, EveryKindSplitHasItsThreeCards) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto splits = WorkNumberAddition1PatternMasterTableObject::Load(SplitTable());
    for (const WorkNumberAddition1PatternMaster& row : splits->All())
        EXPECT_NO_THROW(NumberDecompose::NumberDecompose14::CardNumbers(row.TotalNumber(), row.LeftNumber(), row.RightNumber()))
            << row.FormulaTextWithResultNumber();
}

}  // namespace
