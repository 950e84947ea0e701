// The shipped rows of the picture subtraction and within-ten works: every task the missions give a
// work has its row, and every value a row can draw has a problem its screen can show and answer.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/SubtractShippedRows.h"
#include "Work/Scripts/Common/Common/UsedValues/NumberSubtractDatas.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Master/Generated/WorkNumberSubtractTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFew/Common/NumberSubtractFewPicks.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/Common/NumberSubtractLessThanPicks.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToTen/Common/NumberSubtractUpToTenUtils.h"

namespace {

using namespace MyProject;
using SubtractShippedRows::Controller;
using SubtractShippedRows::MissionTaskIds;
using SubtractShippedRows::ReadJson;

// The picture and difference screens ask facts with both numbers from 1 to 9; the fact picker keeps
// the last fact out of the next draw, so a row needs two of them to vary at all.
template <class Row>
void ExpectTwoFactsPerTask(const std::string& templateName, const std::string& workId) {
    SCOPED_TRACE(workId);
    const std::string tableName = SubtractShippedRows::Tables(workId, templateName).tasks;
    const auto tasks = Row::LoadTableObject(tableName);
    for (int id : MissionTaskIds(workId)) {
        SCOPED_TRACE(id);
        const Row* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks->All(), id);
        ASSERT_NE(row, nullptr);
        int facts = 0;
        for (const NumberSubtractDatas::Data& fact : NumberSubtractDatas::Datas()) {
            const bool inRow = std::count(row->CorrectCounts().begin(), row->CorrectCounts().end(), fact.ResultNumber) &&
                               std::count(row->FirstCounts().begin(), row->FirstCounts().end(), fact.LeftNumber);
            if (inRow && fact.LeftNumber <= 9 && fact.RightNumber >= 1 && fact.RightNumber <= 9) ++facts;
        }
        EXPECT_GE(facts, 2);
    }
}

TEST(NumberSubtractContent, EveryPictureAndDifferenceTaskAdmitsAtLeastTwoFacts) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    ExpectTwoFactsPerTask<WorkNumberSubtraction1Master>("NumberSubtract1", "number_subtract_1");
    ExpectTwoFactsPerTask<WorkNumberSubtraction2Master>("NumberSubtract2", "number_subtract_2");
}

// Every within-ten work is a row on the one task table and the shared problems, and every row of the table
// meets the rule of its screen.
TEST(NumberSubtractContent, EveryWithinTenTaskHasAProblemItsScreenCanShow) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const WorkRow* first = WorkRows::FindShipped("number_subtract_up_to_ten_1_1");
    ASSERT_NE(first, nullptr);
    const std::string tableName = first->TablePath("tasks");
    EXPECT_EQ(first->TablePath("problems"), "Master/work_number_subtract_1_pattern");
    const auto tasks = WorkNumberSubtractUpToTen1Master::LoadTableObject(tableName);
    const auto problems = WorkNumberSubtract1PatternMasterTableObject::Load(first->TablePath("problems"));
    struct Work {
        int variant;
        const NumberSubtractUpToTen::ScreenRule& rule;
    };
    for (const Work& work : {Work{1, NumberSubtractUpToTen::AnyFact()}, Work{2, NumberSubtractUpToTen::ResultOnLine()},
                             Work{3, NumberSubtractUpToTen::BothOnLine()}, Work{4, NumberSubtractUpToTen::AnyFact()},
                             Work{5, NumberSubtractUpToTen::AnyFact()}}) {
        const std::string workId = "number_subtract_up_to_ten_" + std::to_string(work.variant);
        SCOPED_TRACE(workId);
        const WorkRow* row = WorkRows::FindShipped(workId + "_1");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->TablePath("tasks"), tableName);
        EXPECT_EQ(row->TablePath("problems"), first->TablePath("problems"));
        EXPECT_NO_THROW(NumberSubtractUpToTen::CheckTasks(tasks->All(), tableName, *problems, work.rule));
        for (int id : MissionTaskIds(workId)) EXPECT_NE(IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks->All(), id), nullptr) << id;
    }
}

// The how-many-fewer works: each template's tables, every row's left numbers reachable as its screen
// shows them, and a row for every task of the ten missions.
TEST(NumberSubtractContent, EveryHowManyFewerTaskHasAProblemItsScreenCanShow) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    using NumberSubtractFew::Shown;
    struct Work {
        const char* workId;
        const char* templateName;
        Shown shown;
    };
    for (const Work& work : {Work{"number_subtract_few_2", "NumberSubtractFew2", Shown::Pictures}, Work{"number_subtract_few_4", "NumberSubtractFew4", Shown::OnLine},
                             Work{"number_subtract_few_5", "NumberSubtractFew5", Shown::OnLine}}) {
        SCOPED_TRACE(work.workId);
        const SubtractShippedRows::TablePaths paths = SubtractShippedRows::Tables(work.workId, work.templateName);
        const std::string tableName = paths.tasks;
        const auto tasks = WorkTaskPatternMaster::LoadTableObject(tableName);
        const auto problems = WorkNumberSubtract1PatternMasterTableObject::Load(paths.problems);
        EXPECT_NO_THROW(NumberSubtractFew::CheckTasks(tasks->All(), tableName, *problems, work.shown));
        for (int id : MissionTaskIds(work.workId)) EXPECT_NE(IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks->All(), id), nullptr) << id;
    }
}

// The less-than works on the line from 1: every left number of their rows leaves a result on the line.
TEST(NumberSubtractContent, EveryLessThanTaskHasAProblemWithItsResultOnTheLine) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    for (const char* name : {"NumberSubtractLessThan2", "NumberSubtractLessThan5"}) {
        SCOPED_TRACE(name);
        const std::string workId = std::string(name) == "NumberSubtractLessThan2" ? "number_subtract_less_than_2" : "number_subtract_less_than_5";
        const SubtractShippedRows::TablePaths paths = SubtractShippedRows::Tables(workId, name);
        const std::string tableName = paths.tasks;
        const auto tasks = WorkNumberSubtractLessThan1Master::LoadTableObject(tableName);
        const auto problems = WorkNumberSubtract1PatternMasterTableObject::Load(paths.problems);
        EXPECT_NO_THROW(NumberSubtractLessThan::CheckTasks(tasks->All(), tableName, *problems));
        for (int id : MissionTaskIds(workId)) EXPECT_NE(IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks->All(), id), nullptr) << id;
    }
}

}  // namespace
