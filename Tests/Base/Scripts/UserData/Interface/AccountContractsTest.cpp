/*
 * Pins down the numbers and completeness of work results, and checks that play counts are created
 * independent of each other.
 */
#include <gtest/gtest.h>

#include "Base/Scripts/UserData/Interface/WorkPlayCountCreator.h"
#include "Base/Scripts/UserData/WorkResult/WorkResult.h"

using namespace MyProject;

TEST(WorkResult, OnlyCancelAndFailureLeaveTheMissionIncomplete) {
    struct Case { WorkResult result; int number; bool complete; };
    // Completeness is no simple threshold: 0 to 2 complete a mission, while -1 below them and 3
    // above them do not.
    for (const Case& c : {Case{WorkResult::Cancel, -1, false}, Case{WorkResult::AllCorrect, 0, true}, Case{WorkResult::FewMistakes, 1, true},
                          Case{WorkResult::ManyMistakes, 2, true}, Case{WorkResult::Failure, 3, false}}) {
        EXPECT_EQ(static_cast<int>(c.result), c.number);
        EXPECT_EQ(WorkResultExtensionMethods::IsComplete(c.result), c.complete) << c.number;
    }
}

TEST(WorkPlayCountCreator, MakesAFreshCountEachTime) {
    auto first = WorkPlayCountCreator::Create();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Count(), 0);
    // Changes the first object, so a shared one would show 1 below.
    first->AddCount();
    EXPECT_EQ(first->Count(), 1);
    // A second day's count must not share the first one's state.
    EXPECT_EQ(WorkPlayCountCreator::Create()->Count(), 0);
}
