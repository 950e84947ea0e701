// The shipped rows the addition works read: every problem is a true addition within twenty, every
// fact is there once, every task the missions give a work has its row, and every total a row can
// draw has a problem a core can answer. A row that breaks one of these makes a task that cannot be
// set up or cannot be answered.
#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Master/AdditionWorkMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTaskMasters.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Work/Scripts/Common/Common/CommonLayout/ChoiceNumbersCreator.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionChoiceNumbers.h"

namespace {

using namespace MyProject;

// Mission n's task ids of a work, from the readable mission source the build packs.
std::vector<std::vector<int>> MissionTaskIds(const std::string& workId, const std::string& patternId) {
    std::ifstream in(MasterTest::RepoDir() / "Resources" / "MasterSource" / "work_mission.json");
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::vector<int>> out;
    const nlohmann::json source = nlohmann::json::parse(text.str());
    for (const auto& work : source["works"]) {
        if (work["workId"] != workId) continue;
        for (const auto& mission : work["missions"]) {
            std::vector<int> ids;
            for (const auto& task : mission) {
                EXPECT_EQ(task[0], patternId) << workId;
                ids.push_back(task[1].get<int>());
            }
            out.push_back(ids);
        }
    }
    return out;
}

TEST(NumberAdditionContent, TheProblemTableHoldsEveryAdditionWithinTwentyOnce) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load("Master/work_number_addition_1_pattern");
    std::set<std::pair<int, int>> facts;
    for (const WorkNumberAddition1PatternMaster& row : problems->All()) {
        SCOPED_TRACE(row.FormulaTextWithResultNumber());
        EXPECT_GE(row.LeftNumber(), 0);
        EXPECT_GE(row.RightNumber(), 0);
        EXPECT_EQ(row.LeftNumber() + row.RightNumber(), row.TotalNumber());
        EXPECT_LE(row.TotalNumber(), 20);
        EXPECT_TRUE(facts.insert({row.LeftNumber(), row.RightNumber()}).second) << "twice";
    }
    EXPECT_EQ(facts.size(), 231u) << "every pair of numbers from 0 whose sum is at most 20";
}

// Ten missions of five tasks; each task id has exactly one row, its totals lie within ten, and each
// total has problems whose total a layout-1 task offers among its choices.
TEST(NumberAdditionContent, EveryTaskOfTheAndWorksHasItsRowAndAnswerableTotals) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto tasks = WorkNumberAddition1Master::LoadTableObject("Master/work_number_addition_1");
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load("Master/work_number_addition_1_pattern");
    std::map<int, int> rowsById;
    for (const WorkNumberAddition1Master& row : tasks->All()) ++rowsById[row.TaskId()];
    // The formula work keeps both of its formulas below ten; the yes-or-no and the formula works also
    // need a problem one above or one below each total.
    struct Work { const char* workId; const char* patternId; int maxTotal; bool needsNear; };
    for (const Work& work : {Work{"number_addition_and_1", "number_addition_and_1_1", 10, false}, Work{"number_addition_and_2", "number_addition_and_2_1", 10, true},
                             Work{"number_addition_and_3", "number_addition_and_3_1", 9, true}}) {
        SCOPED_TRACE(work.workId);
        const auto missions = MissionTaskIds(work.workId, work.patternId);
        ASSERT_EQ(missions.size(), 10u);
        for (const auto& ids : missions) {
            ASSERT_EQ(ids.size(), 5u);
            for (int id : ids) {
                SCOPED_TRACE(id);
                ASSERT_EQ(rowsById[id], 1) << "one row per task id";
                const WorkNumberAddition1Master& row = *IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks->All(), id);
                ASSERT_FALSE(row.TotalNumbers().empty());
                for (int total : row.TotalNumbers()) {
                    EXPECT_GE(total, 0);
                    EXPECT_LE(total, work.maxTotal);
                    int found = 0, near = 0;
                    for (const auto& p : problems->All()) {
                        found += p.TotalNumber() == total;
                        near += (p.TotalNumber() == total - 1 || p.TotalNumber() == total + 1) && p.TotalNumber() <= work.maxTotal;
                    }
                    EXPECT_GT(found, 0) << "no problem with the total " << total;
                    if (work.needsNear) {
                        EXPECT_GT(near, 0) << "no problem next to the total " << total;
                    }
                    const std::vector<int> choices = ChoiceNumbersCreator::Create(total, 5, 10, 3, 0);
                    EXPECT_EQ(std::count(choices.begin(), choices.end(), total), 1) << total;
                    EXPECT_EQ(choices.size(), 3u) << "three buttons for the total " << total;
                }
            }
        }
    }
}

// The carrying problems are two single digits that make ten or more, so every carrying screen can
// show them and its choices stay within the fixed bounds.
TEST(NumberAdditionContent, TheCarryingProblemsAreSingleDigitsMakingTenOrMore) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load("Master/work_number_addition_carry_up_pattern");
    std::set<std::pair<int, int>> facts;
    for (const WorkNumberAddition1PatternMaster& row : problems->All()) {
        SCOPED_TRACE(row.FormulaTextWithResultNumber());
        EXPECT_GE(row.LeftNumber(), 1);
        EXPECT_LE(row.LeftNumber(), 9);
        EXPECT_GE(row.RightNumber(), 1);
        EXPECT_LE(row.RightNumber(), 9);
        EXPECT_GE(row.TotalNumber(), 10);
        EXPECT_TRUE(facts.insert({row.LeftNumber(), row.RightNumber()}).second) << "twice";
    }
    EXPECT_EQ(facts.size(), 45u);
}

// The works of the other task tables: every task of their ten missions has one row, and every total
// it can draw has a problem in the table the template names (and, for the pair picks, one next to
// it; for the arrow's line, one whose right number fits it).
TEST(NumberAdditionContent, EveryTaskOfTheLackMakeTotalAndCarryWorksHasAnswerableTotals) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto lack = WorkNumberLack1Master::LoadTableObject("Master/work_number_lack_1");
    const auto make = WorkNumberAddition2Master::LoadTableObject("Master/work_number_addition_2");
    const auto carry = WorkTaskPatternMaster::LoadTableObject("Master/work_number_addition_carry_up");
    auto rowsOf = [](const auto& table) {
        return std::function<std::vector<std::vector<int>>(int)>([table](int id) {
            std::vector<std::vector<int>> out;
            for (const auto& row : table->All())
                if (row.TaskId() == id) {
                    if constexpr (requires { row.PatternIds(); }) out.push_back(row.PatternIds());
                    else out.push_back(row.TotalNumbers());
                }
            return out;
        });
    };
    struct Work {
        const char* workId;
        std::function<std::vector<std::vector<int>>(int)> rows;
        const char* problems;
        int minTotal, maxTotal;
        bool needsNear = false;
        // The arrow's line: of each row only totals below 18 count, and they need a right number below 9.
        bool onTheLine = false;
    };
    const std::string shared = "Master/work_number_addition_1_pattern", carried = "Master/work_number_addition_carry_up_pattern",
                      noZero = "Master/work_number_addition_no_zero_pattern";
    const std::vector<Work> works{
        {"number_addition_lack_1", rowsOf(lack), noZero.c_str(), 2, 10}, {"number_addition_lack_2", rowsOf(lack), shared.c_str(), 1, 10},
        {"number_addition_lack_3", rowsOf(lack), shared.c_str(), 1, 10}, {"number_addition_lack_4", rowsOf(lack), shared.c_str(), 1, 10},
        // Picking both parts needs a third number below the total.
        {"number_addition_make_total_1", rowsOf(make), shared.c_str(), 4, 10}, {"number_addition_make_total_2", rowsOf(make), shared.c_str(), 4, 10},
        {"number_addition_make_total_3", rowsOf(make), shared.c_str(), 4, 10}, {"number_addition_make_total_4", rowsOf(make), shared.c_str(), 4, 10},
        {"number_addition_carry_up_1", rowsOf(carry), carried.c_str(), 10, 18},
        {"number_addition_carry_up_11", rowsOf(carry), carried.c_str(), 10, 18},
        {"number_addition_carry_up_12", rowsOf(carry), carried.c_str(), 10, 18},
        {"number_addition_carry_up_14", rowsOf(carry), carried.c_str(), 10, 18},
        {"number_addition_carry_up_22", rowsOf(carry), carried.c_str(), 10, 18},
        {"number_addition_carry_up_26", rowsOf(carry), carried.c_str(), 10, 18},
        {"number_addition_carry_up_44", rowsOf(carry), carried.c_str(), 10, 18, false, true},
        {"number_addition_carry_up_2", rowsOf(carry), carried.c_str(), 10, 18, true},
        {"number_addition_carry_up_3", rowsOf(carry), carried.c_str(), 10, 18, true},
        {"number_addition_carry_up_9", rowsOf(carry), carried.c_str(), 10, 18},
        {"number_addition_carry_up_24", rowsOf(carry), carried.c_str(), 10, 18},
        {"number_addition_carry_up_27", rowsOf(carry), carried.c_str(), 10, 18},
        {"number_addition_carry_up_32", rowsOf(carry), carried.c_str(), 10, 18},
        {"number_addition_carry_up_19", rowsOf(carry), carried.c_str(), 10, 18},
        {"number_addition_carry_up_41", rowsOf(carry), carried.c_str(), 10, 18},
        {"number_addition_carry_up_42", rowsOf(carry), carried.c_str(), 10, 18},
        {"number_addition_carry_up_43", rowsOf(carry), carried.c_str(), 10, 18},
    };
    for (const Work& work : works) {
        SCOPED_TRACE(work.workId);
        const auto problems = WorkNumberAddition1PatternMasterTableObject::Load(work.problems);
        const auto missions = MissionTaskIds(work.workId, std::string(work.workId) + "_1");
        ASSERT_EQ(missions.size(), 10u);
        for (const auto& ids : missions) {
            ASSERT_EQ(ids.size(), 5u);
            for (int id : ids) {
                SCOPED_TRACE(id);
                const auto rows = work.rows(id);
                ASSERT_EQ(rows.size(), 1u) << "one row per task id";
                ASSERT_FALSE(rows[0].empty());
                std::vector<int> totals;
                for (int total : rows[0])
                    if (!work.onTheLine || total < 18) totals.push_back(total);
                ASSERT_FALSE(totals.empty()) << "nothing left to draw";
                for (int total : totals) {
                    EXPECT_GE(total, work.minTotal);
                    EXPECT_LE(total, work.maxTotal);
                    int found = 0, near = 0;
                    for (const auto& p : problems->All()) {
                        found += p.TotalNumber() == total && (!work.onTheLine || p.RightNumber() < 9);
                        near += p.TotalNumber() == total - 1 || p.TotalNumber() == total + 1;
                    }
                    EXPECT_GT(found, 0) << "no problem with the total " << total;
                    if (work.needsNear) {
                        EXPECT_GT(near, 0) << "no problem next to the total " << total;
                    }
                }
            }
        }
    }
}

// The task rows of a table by task id, each id's totals (several rows for one id all listed).
template <class TaskMaster>
std::map<int, std::vector<std::vector<int>>> TotalsById(const std::string& table) {
    std::map<int, std::vector<std::vector<int>>> out;
    const auto rows = TaskMaster::LoadTableObject(table);
    for (const TaskMaster& row : rows->All()) out[row.TaskId()].push_back(row.TotalNumbers());
    return out;
}

// The works answered by a handwritten number: one row per task, and every total it can draw has a
// problem and stays within its screen: ten at most where the total is written (two digits only for
// ten), below ten where a part is written or the number line from 1 must reach the total.
TEST(NumberAdditionContent, EveryTaskOfTheHandwritingWorksHasItsRowAndTotalsItsScreenTakes) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load("Master/work_number_addition_1_pattern");
    const auto and1 = TotalsById<WorkNumberAddition1Master>("Master/work_number_addition_1");
    const auto draw = TotalsById<WorkNumberAddition3Master>("Master/work_number_addition_3");
    const auto lack = TotalsById<WorkNumberLack1Master>("Master/work_number_lack_5");
    const auto makeTotal = TotalsById<WorkNumberAddition2Master>("Master/work_number_make_total_5");
    struct Work { const char* workId; const std::map<int, std::vector<std::vector<int>>>* rows; int maxTotal; };
    for (const Work& work : {Work{"number_addition_and_5", &and1, 10}, Work{"number_addition_lack_5", &lack, 9},
                             Work{"number_addition_make_total_5", &makeTotal, 9}, Work{"number_addition_draw_1", &draw, 9},
                             Work{"number_addition_draw_2", &draw, 9}, Work{"number_addition_draw_3", &draw, 9}, Work{"number_addition_draw_4", &draw, 9},
                             Work{"number_addition_draw_5", &draw, 9}}) {
        SCOPED_TRACE(work.workId);
        const auto missions = MissionTaskIds(work.workId, std::string(work.workId) + "_1");
        ASSERT_EQ(missions.size(), 10u);
        for (const auto& ids : missions) {
            ASSERT_EQ(ids.size(), 5u);
            for (int id : ids) {
                SCOPED_TRACE(id);
                const auto found = work.rows->find(id);
                ASSERT_TRUE(found != work.rows->end() && found->second.size() == 1) << "one row per task id";
                const std::vector<int>& totals = found->second.front();
                ASSERT_FALSE(totals.empty());
                for (int total : totals) {
                    EXPECT_GE(total, 1);
                    EXPECT_LE(total, work.maxTotal);
                    int count = 0;
                    for (const auto& p : problems->All()) count += p.TotalNumber() == total;
                    EXPECT_GT(count, 0) << "no problem with the total " << total;
                }
            }
        }
    }
}

// The number-line keypad screen starts its line of eleven at the left number, so the sum of every
// carrying problem must be on it; the one-problem line has missions like any work.
TEST(NumberAdditionContent, TheKeypadLineHoldsEveryCarryingSumAndTheOneProblemLineHasItsMissions) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load("Master/work_number_addition_carry_up_pattern");
    constexpr int kLabels = 11;
    for (const WorkNumberAddition1PatternMaster& row : problems->All())
        EXPECT_LT(row.TotalNumber() - row.LeftNumber(), kLabels) << row.FormulaTextWithResultNumber();
    const auto missions = MissionTaskIds("number_addition_2digit_28", "number_addition_2digit_28_1");
    ASSERT_EQ(missions.size(), 10u);
    for (const auto& ids : missions) EXPECT_EQ(ids.size(), 5u);
}


// The shipped row of a work known by its controller's name, or nullptr when the work is a template.
const MyProject::WorkRow* RowNamed(const std::string& controller) {
    for (const MyProject::WorkRow& row : MyProject::WorkRows::Shipped().Rows())
        if (row.Name() == controller + "Controller") return &row;
    return nullptr;
}

// The tables a shipped work names: its row's, or those its task template names.
std::pair<std::string, std::string> TemplateTables(const std::string& controller) {
    if (const MyProject::WorkRow* row = RowNamed(controller)) return {row->TablePath("tasks"), row->TablePath("problems")};
    std::ifstream in(MasterTest::RepoDir() / "Resources" / "Work" / "Common" / "NumberAddition" / (controller + ".template.json"));
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json body = nlohmann::json::parse(text.str(), nullptr, false, true);
    if (!body.is_object()) return {};
    const nlohmann::json& first = body["components"][0];
    return {first.value("m_masterTable", ""), first.value("m_patternMasterTable", "")};
}

// The works with ten: every task has one row; the works showing ten and some more ask 11 to 19 and find
// a 10 + n for each (the line from ten and the formula builder stop below twenty); the others ask ten,
// made of two numbers from 1, with both parts and a third number among the choices and (for the pair pick) a wrong pair a step
// away. The written carrying works read the carrying tables like the other carrying works.
TEST(NumberAdditionContent, EveryTaskOfTheWorksWithTenAndOfTheWrittenCarryingWorksFitsItsScreen) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const std::set<int> tenAnd{15, 17, 22, 26, 27};
    for (int n : {1, 3, 9, 12, 14, 15, 17, 19, 20, 22, 24, 26, 27, 32}) {
        const std::string workId = "number_addition_of_ten_" + std::to_string(n);
        SCOPED_TRACE(workId);
        const auto [taskTable, problemTable] = TemplateTables("NumberAdditionOfTen" + std::to_string(n));
        ASSERT_FALSE(taskTable.empty());
        const auto tasks = TotalsById<WorkNumberAdditionOfTen1Master>(taskTable);
        const auto problems = WorkNumberAddition1PatternMasterTableObject::Load(problemTable);
        const auto missions = MissionTaskIds(workId, workId + "_1");
        ASSERT_EQ(missions.size(), 10u);
        for (const auto& ids : missions) {
            ASSERT_EQ(ids.size(), 5u);
            for (int id : ids) {
                SCOPED_TRACE(id);
                const auto found = tasks.find(id);
                ASSERT_TRUE(found != tasks.end() && found->second.size() == 1) << "one row per task id";
                ASSERT_FALSE(found->second.front().empty());
                for (int total : found->second.front()) {
                    SCOPED_TRACE(total);
                    int rows = 0, near = 0;
                    for (const WorkNumberAddition1PatternMaster& p : problems->All()) {
                        near += p.TotalNumber() == total - 1 || p.TotalNumber() == total + 1;
                        if (p.TotalNumber() != total || (tenAnd.contains(n) && p.LeftNumber() != 10)) continue;
                        ++rows;
                        if (tenAnd.contains(n)) continue;
                        EXPECT_GE(p.LeftNumber(), 1) << p.FormulaTextWithResultNumber();
                        EXPECT_GE(p.RightNumber(), 1) << p.FormulaTextWithResultNumber();
                        if (n == 12) {
                            const std::vector<int> choices = NumberAdditionChoiceNumbers::AddendsAndDistractorUpToTwenty(p.LeftNumber(), p.RightNumber(), 10);
                            std::multiset<int> shown(choices.begin(), choices.end());
                            ASSERT_EQ(shown.size(), 3u) << p.FormulaTextWithResultNumber();
                            ASSERT_TRUE(shown.contains(p.LeftNumber())) << p.FormulaTextWithResultNumber();
                            shown.erase(shown.find(p.LeftNumber()));
                            ASSERT_TRUE(shown.contains(p.RightNumber())) << p.FormulaTextWithResultNumber();
                            shown.erase(shown.find(p.RightNumber()));
                            EXPECT_GE(*shown.begin(), 1) << "the third number";
                            EXPECT_LT(*shown.begin(), 10) << "the third number";
                        }
                    }
                    EXPECT_GT(rows, 0) << "no problem for the screen";
                    if (tenAnd.contains(n)) {
                        EXPECT_GE(total, 11);
                        EXPECT_LE(total, 19);
                    } else {
                        EXPECT_EQ(total, 10);
                    }
                    if (n == 3) {
                        EXPECT_GT(near, 0) << "no wrong pair";
                    }
                }
            }
        }
    }
    const auto carry = WorkTaskPatternMaster::LoadTableObject("Master/work_number_addition_carry_up");
    for (const char* workId : {"number_addition_carry_up_10", "number_addition_carry_up_15", "number_addition_carry_up_40"}) {
        SCOPED_TRACE(workId);
        const auto missions = MissionTaskIds(workId, std::string(workId) + "_1");
        ASSERT_EQ(missions.size(), 10u);
        for (const auto& ids : missions) {
            ASSERT_EQ(ids.size(), 5u);
            for (int id : ids) {
                const auto* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(carry->All(), id);
                ASSERT_TRUE(row) << id;
                for (int total : row->PatternIds()) {
                    EXPECT_GE(total, 10);
                    EXPECT_LE(total, 18);
                }
            }
        }
    }
}

// The works that add zero: each template reads the zero tables, every task of the ten missions has
// one row, and every total it can draw is below ten with a problem its rule accepts (0 + n for the
// works from 0, a neighbour below ten for the pair). The problem table holds only true additions
// with a part of 0.
TEST(NumberAdditionContent, EveryTaskOfTheZeroWorksHasAProblemItsRuleAccepts) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load("Master/work_number_addition_zero_pattern");
    std::set<std::pair<int, int>> facts;
    for (const WorkNumberAddition1PatternMaster& row : problems->All()) {
        SCOPED_TRACE(row.FormulaTextWithResultNumber());
        EXPECT_EQ(row.LeftNumber() + row.RightNumber(), row.TotalNumber());
        EXPECT_TRUE(row.LeftNumber() == 0 || row.RightNumber() == 0);
        EXPECT_LE(row.TotalNumber(), 10);
        EXPECT_TRUE(facts.insert({row.LeftNumber(), row.RightNumber()}).second) << "twice";
    }
    const auto tasks = TotalsById<WorkNumberAdditionZero1Master>("Master/work_number_addition_zero_1");
    enum class Rule { Any, FromZero, Pair };
    struct Work { int variant; Rule rule; };
    for (const Work work : {Work{1, Rule::Any}, Work{3, Rule::Pair}, Work{7, Rule::FromZero}, Work{13, Rule::Any}, Work{17, Rule::FromZero},
                            Work{19, Rule::Any}, Work{22, Rule::FromZero}, Work{24, Rule::Any}, Work{25, Rule::Any}, Work{40, Rule::Any}}) {
        const std::string workId = "number_addition_zero_" + std::to_string(work.variant);
        SCOPED_TRACE(workId);
        const std::string controller = "NumberAdditionZero" + std::to_string(work.variant);
        const auto [taskTable, problemTable] = TemplateTables(controller);
        EXPECT_EQ(taskTable, "Master/work_number_addition_zero_1");
        EXPECT_EQ(problemTable, "Master/work_number_addition_zero_pattern");
        // A row says its rule: from 0 by its picker, the pair by its kind's limit.
        if (const MyProject::WorkRow* row = RowNamed(controller)) {
            EXPECT_EQ(row->Is("picker", "zero_totals_from_zero"), work.rule == Rule::FromZero);
            if (work.rule == Rule::Pair) {
                EXPECT_EQ(row->Int("pair_below"), 10);
            }
        }
        const auto missions = MissionTaskIds(workId, workId + "_1");
        ASSERT_EQ(missions.size(), 10u);
        for (const auto& ids : missions) {
            ASSERT_EQ(ids.size(), 5u);
            for (int id : ids) {
                SCOPED_TRACE(id);
                const auto found = tasks.find(id);
                ASSERT_TRUE(found != tasks.end() && found->second.size() == 1) << "one row per task id";
                ASSERT_FALSE(found->second.front().empty());
                for (int total : found->second.front()) {
                    EXPECT_GE(total, 1);
                    EXPECT_LT(total, 10);
                    int accepted = 0, near = 0;
                    for (const auto& p : problems->All()) {
                        accepted += p.TotalNumber() == total && (work.rule != Rule::FromZero || p.LeftNumber() == 0);
                        near += p.TotalNumber() < 10 && (p.TotalNumber() == total - 1 || p.TotalNumber() == total + 1);
                    }
                    EXPECT_GT(accepted, 0) << "no problem for the total " << total;
                    if (work.rule == Rule::Pair) {
                        EXPECT_GT(near, 0) << "no wrong formula for " << total;
                    }
                }
            }
        }
    }
}

// The works up to twenty: every task the missions give has one row of their table; every total has
// a problem by the work's rule (a left number above ten for most), the yes-or-no and which-one works
// a problem a step away, and the sum stays on the lines of eleven labels from 10 and from 11.
TEST(NumberAdditionContent, EveryTaskOfTheWorksUpToTwentyHasAFittingProblem) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto tasks = WorkTaskPatternMaster::LoadTableObject("Master/work_number_addition_up_to_twenty");
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load("Master/work_number_addition_up_to_twenty_pattern");
    for (const WorkNumberAddition1PatternMaster& p : problems->All()) {
        EXPECT_EQ(p.LeftNumber() + p.RightNumber(), p.TotalNumber()) << p.FormulaTextWithResultNumber();
        EXPECT_GE(p.LeftNumber(), 10) << p.FormulaTextWithResultNumber();
        EXPECT_GE(p.RightNumber(), 1) << p.FormulaTextWithResultNumber();
        EXPECT_LE(p.TotalNumber(), 20) << p.FormulaTextWithResultNumber();
    }
    struct Work { int n; bool leftAboveTen; bool needsNear; int lineStart; int lineLabels; };
    const std::vector<Work> works{
        {1, false, false, 0, 0}, {2, false, true, 0, 0}, {3, false, true, 0, 0}, {9, true, false, 0, 0}, {10, true, false, 0, 0},
        {11, false, false, 0, 0}, {12, true, false, 0, 0}, {14, false, false, 0, 0}, {15, true, false, 0, 0}, {19, false, false, 0, 0},
        {22, true, false, 0, 0}, {24, false, false, 0, 0}, {26, true, false, 10, 11}, {27, true, false, 10, 11}, {32, true, false, 0, 0},
        {40, true, false, 0, 0}, {41, false, false, 0, 0}, {42, false, false, 0, 0}, {43, true, false, 10, 11}, {44, true, false, 11, 11},
    };
    for (const Work& work : works) {
        const std::string workId = "number_addition_up_to_twenty_" + std::to_string(work.n);
        SCOPED_TRACE(workId);
        const auto missions = MissionTaskIds(workId, workId + "_1");
        ASSERT_EQ(missions.size(), 10u);
        for (const auto& ids : missions) {
            ASSERT_EQ(ids.size(), 5u);
            for (int id : ids) {
                SCOPED_TRACE(id);
                int rows = 0;
                for (const WorkTaskPatternMaster& row : tasks->All()) {
                    if (row.TaskId() != id) continue;
                    ++rows;
                    ASSERT_FALSE(row.PatternIds().empty());
                    for (int total : row.PatternIds()) {
                        int found = 0, near = 0;
                        for (const WorkNumberAddition1PatternMaster& p : problems->All()) {
                            found += p.TotalNumber() == total && (!work.leftAboveTen || p.LeftNumber() > 10);
                            near += p.TotalNumber() == total - 1 || p.TotalNumber() == total + 1;
                        }
                        EXPECT_GT(found, 0) << "no problem for the total " << total;
                        if (work.needsNear) {
                            EXPECT_GT(near, 0) << "no problem next to the total " << total;
                        }
                        if (work.lineLabels > 0) {
                            EXPECT_LT(total - work.lineStart, work.lineLabels) << total << " is off the line";
                        }
                    }
                }
                EXPECT_EQ(rows, 1) << "one row per task id";
            }
        }
    }
}

}  // namespace
