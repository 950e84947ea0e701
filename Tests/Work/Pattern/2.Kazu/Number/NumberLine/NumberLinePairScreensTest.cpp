// What the line and combination screens do that a finished mission alone does not show: the three-digit
// work asks by the task's parity, and the changed-over pair of the line moves back into order.
#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberLine/NumberLinePairFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

using WorkPlayerSupport::ShownText;

// The line's labels left to right, as numbers.
std::vector<int> LineNumbers(Platform::Node* task) {
    // A null task or a missing "Line/Labels" node gives an empty list, so callers fail on the size
    // instead of crashing. Hidden labels are left out.
    std::vector<Platform::Node*> labels;
    Platform::Node* parent = task ? task->Find("Line/Labels") : nullptr;
    for (int k = 0; parent && k < parent->ChildCount(); ++k)
        if (parent->GetChild(k)->ActiveInHierarchy()) labels.push_back(parent->GetChild(k));
    // Sorted by x because the order of the child nodes need not be the order on the line, least of
    // all after a swap.
    std::sort(labels.begin(), labels.end(), [](Platform::Node* a, Platform::Node* b) { return a->Position().x < b->Position().x; });
    std::vector<int> numbers;
    for (Platform::Node* label : labels) numbers.push_back(std::stoi(label->GetComponent<Platform::TextMesh>()->text()));
    return numbers;
}

// True for exactly eleven numbers that each rise by one: 20 to 30 holds, while 20, 22, 21 fails at
// the second number. An empty list skips the loop and fails on the size.
bool InOrder(const std::vector<int>& numbers) {
    for (size_t i = 1; i < numbers.size(); ++i)
        if (numbers[i] != numbers[i - 1] + 1) return false;
    return numbers.size() == 11;
}

TEST(NumberPairScreens, TheThreeDigitWorkAsksTheLargestOnOddTasksAndTheSmallestOnEven) {
    Platform::Log::SetEcho(false);
    const TestSupport::ShippedWorkRow row("number_pair_2");
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("number_pair_2"), MissionNumber(1))) << player.Failure();
    const WorkPlayerSupport::AnswerFinder finder = NumberLinePairFinders::LargestOrSmallest();
    for (int task = 1; task <= 3; ++task) {
        SCOPED_TRACE(task);
        // Tasks 1 and 3 expect the "largest" title, task 2 the "smallest". The title is compared
        // before the task is played, since playing it moves the screen on.
        const std::string expected = ShownText(row.Title({}, task % 2 == 1 ? "largest" : "smallest").text);
        EXPECT_EQ(ShownText(WorkPlayerSupport::HeaderTitleText()), expected);
        ASSERT_TRUE(player.PlayTask(finder, 0)) << player.Failure();
    }
    Platform::Log::SetEcho(true);
}

TEST(NumberLineScreens, TheChangedOverPairMovesBackIntoOrderOnARightTap) {
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("number_line_4"), MissionNumber(2))) << player.Failure();
    const std::vector<int> shown = LineNumbers(player.TaskRoot());
    ASSERT_EQ(shown.size(), 11u);
    EXPECT_FALSE(InOrder(shown)) << "the task starts with a pair changed over";
    std::vector<int> sorted = shown;
    // The shown order is already known to be wrong, so a sorted copy that is in order proves that
    // no number is missing or doubled.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_TRUE(InOrder(sorted)) << "two neighbours changed over, nothing else";

    const WorkPlayerSupport::AnswerFinder finder = NumberLinePairFinders::SwappedNumber();
    // The finder is called directly, not through PlayTask, so the test can watch the line while
    // the first task is still up.
    ASSERT_TRUE(finder.answer(player, player.TaskRoot(), true));
    // The labels are read afresh on each poll. Requiring task 1 keeps the line of a later task
    // from satisfying the wait.
    EXPECT_TRUE(player.WaitUntil([&] { return player.CurrentTaskNumber() == 1 && InOrder(LineNumbers(player.TaskRoot())); }, 600,
                                 "the line in order on the first task"));
    EXPECT_EQ(player.MissCount(), 0);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
