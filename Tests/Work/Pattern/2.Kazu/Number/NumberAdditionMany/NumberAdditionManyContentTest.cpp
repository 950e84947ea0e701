/*
 * Checks which task rows the how-many-more works can be played with, first on small handmade
 * problem tables and then on the shipped ones. The handmade cases go through ExpectVerdicts, which
 * runs CheckTaskRow with a screen's answer rule and compares the outcome with the expected
 * message, so the wording of the messages is part of what is tested. The last test applies the
 * same check with both screens' rules to each shipped row, then confirms that the mission table
 * asks only for task ids found there.
 */
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionMany/Common/NumberAdditionManyPicks.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionMany/NumberAdditionMany1/NumberAdditionMany1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionMany/NumberAdditionMany5/NumberAdditionMany5Controller.h"

namespace MyProject {
namespace {

constexpr const char* kTasks = "Master/work_number_addition_many";
constexpr const char* kProblems = "Master/work_number_addition_no_zero_pattern";

struct Case {
    WorkTaskPatternMaster row;
    std::string error;  // empty: accepted
};

// Each row checked against the problems: accepted, or refused with exactly the case's message.
void ExpectVerdicts(const WorkNumberAddition1PatternMasterTableObject& problems, const std::vector<Case>& cases,
                    const NumberAdditionMany::AnswerRule& rule) {
    for (const Case& c : cases) {
        try {
            // The next line is reached only when the row was accepted, so a case that expects a
            // message fails there. This lets one list hold accepted and refused rows side by side.
            NumberAdditionMany::CheckTaskRow(c.row, problems, "tasks", rule);
            EXPECT_EQ(c.error, "") << "task " << c.row.TaskId() << " was accepted";
        } catch (const Platform::InvalidOperationException& e) {
            // A row that should have been accepted fails here as well, because its expected
            // message is empty. Exceptions of other types are not caught and fail the test by
            // themselves.
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

TEST(NumberAdditionManyTasks, ARowWithATotalNoAdditionMakesIsRejectedNamingTheTask) {
    // These problems make only the totals 3 and 4. Task 7 therefore has one good total and one
    // impossible one, which shows that a single bad total refuses the whole row.
    const WorkNumberAddition1PatternMasterTableObject problems({WorkNumberAddition1PatternMaster(1, 2, 3), WorkNumberAddition1PatternMaster(2, 2, 4)});
    const std::vector<Case> cases{
        {WorkTaskPatternMaster(4, {3, 4}), ""},
        {WorkTaskPatternMaster(7, {3, 1}), "tasks task 7: no addition makes the total 1"},
        {WorkTaskPatternMaster(8, {}), "tasks task 8: no total"},
    };
    // No answer rule is given, so the verdicts rest on the totals alone.
    ExpectVerdicts(problems, cases, {});
}

TEST(NumberAdditionManyTasks, ThePictureChoicesNeverOfferZeroOrTheTotalAsTheWrongOne) {
    namespace Many1 = NumberAdditionMany::NumberAdditionMany1;
    struct ChoiceCase {
        int total, answer;
        std::set<int> choices;
    };
    // The wrong choice is a neighbour of the answer. For 9 with answer 8 the neighbours are 7 and
    // 9, and 9 is the total, which leaves 7; for 9 with answer 1 they are 0 and 2, and 0 is out,
    // which leaves 2.
    const std::vector<ChoiceCase> cases{
        {2, 1, {1, 2}},  // a total of 2 always offers 1 and 2
        {3, 1, {1, 2}},  // the only neighbour inside 1 to 2
        {3, 2, {1, 2}},
        {1, 1, {1}},     // no neighbour: the right button alone
        {9, 1, {1, 2}},
        {9, 8, {7, 8}},
    };
    for (const ChoiceCase& c : cases) {
        // Repeated so that a choice or an order drawn at random has several chances to break the
        // rule.
        for (int draw = 0; draw < 8; ++draw) {
            const std::vector<int> choices = Many1::ChoiceNumbers(c.total, c.answer);
            EXPECT_EQ(std::set<int>(choices.begin(), choices.end()), c.choices) << c.total << " with answer " << c.answer;
            // The set above hides repeats: choices of 1, 1 and 2 would still compare equal to {1,
            // 2}, and only the size gives them away.
            EXPECT_EQ(choices.size(), c.choices.size()) << c.total << " with answer " << c.answer;
        }
    }
}

TEST(NumberAdditionManyTasks, APictureChoiceTaskWithoutItsRightButtonIsRejectedNamingTheTaskAndTheProblem) {
    // 2 + 0 is asked with the buttons 1 and 2: its answer 0 is never offered.
    const WorkNumberAddition1PatternMasterTableObject problems(
        {WorkNumberAddition1PatternMaster(1, 1, 2), WorkNumberAddition1PatternMaster(2, 0, 2), WorkNumberAddition1PatternMaster(1, 2, 3)});
    // Total 2 can be made by 1 + 1, whose answer 1 is offered, yet task 5 is refused because of 2
    // + 0. A row passes only if all the problems of its totals can be answered, not just one.
    const std::vector<Case> cases{
        {WorkTaskPatternMaster(3, {3}), ""},
        {WorkTaskPatternMaster(5, {3, 2}), "tasks task 5: 2 + 0 = 2 has no right answer among its choices"},
    };
    ExpectVerdicts(problems, cases, &NumberAdditionMany::NumberAdditionMany1::ChoicesHoldTheAnswer);
}

TEST(NumberAdditionManyTasks, AHandwrittenTaskBeyondOneDigitOrTheLineIsRejectedNamingTheTaskAndTheProblem) {
    const WorkNumberAddition1PatternMasterTableObject problems(
        {WorkNumberAddition1PatternMaster(1, 8, 9), WorkNumberAddition1PatternMaster(1, 9, 10), WorkNumberAddition1PatternMaster(1, 10, 11),
         WorkNumberAddition1PatternMaster(2, 9, 11)});
    // Two problems make 11, and the expected message names 1 + 10, the earlier one in the table.
    // Its answer 10 needs two digits.
    const std::vector<Case> cases{
        {WorkTaskPatternMaster(1, {9, 10}), ""},  // answers 8 and 9, totals on the line
        {WorkTaskPatternMaster(2, {11}), "tasks task 2: 1 + 10 = 11 has no right answer among its choices"},
    };
    ExpectVerdicts(problems, cases, &NumberAdditionMany::NumberAdditionMany5::WritesOneDigit);
}

TEST(NumberAdditionManyTasks, EveryShippedTaskCanBeAnsweredAndEveryMissionTaskHasARow) {
    // The mission table is read once per process: with the contents every work test passes.
    WorkPlayerSupport::WorkTestResources resources(TestWork::AllContents());
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(kTasks);
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load(kProblems);
    std::set<int> ids;
    for (const WorkTaskPatternMaster& row : *tasks) {
        // Inserting an id that is already in the set reports false, which is how a repeated task
        // shows. The filled set is used again below for the mission rows.
        EXPECT_TRUE(ids.insert(row.TaskId()).second) << "task " << row.TaskId() << " twice";
        // One task table is held against both screens' rules, so a row that suits only the picture
        // buttons or only the handwriting fails.
        EXPECT_NO_THROW(NumberAdditionMany::CheckTaskRow(row, *problems, kTasks, &NumberAdditionMany::NumberAdditionMany1::ChoicesHoldTheAnswer));
        EXPECT_NO_THROW(NumberAdditionMany::CheckTaskRow(row, *problems, kTasks, &NumberAdditionMany::NumberAdditionMany5::WritesOneDigit));
        // One-digit screens: every answer and total stays within ten.
        for (int total : row.PatternIds()) EXPECT_LE(total, 10) << "task " << row.TaskId();
    }
    int missionTasks = 0;
    for (const WorkMissionMaster& row : WorkMissionMasterTable::All()) {
        // rfind from position 0 matches only at the start of the id, so this keeps the works whose
        // id begins with the prefix, whatever number follows.
        if (row.WorkId().rfind("number_addition_many_", 0) != 0) continue;
        ++missionTasks;
        EXPECT_TRUE(ids.count(row.TaskId())) << row.WorkId() << " asks task " << row.TaskId();
    }
    // The exact count of 250 also keeps the loop honest: if no work id matched the prefix, it
    // would check nothing and pass.
    EXPECT_EQ(missionTasks, 5 * 50);
}

}  // namespace
}  // namespace MyProject
