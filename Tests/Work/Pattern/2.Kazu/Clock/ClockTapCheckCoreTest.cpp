// The tap-to-check core on its analog template (the digital one: ClockDigitalCoreTest): every clock is
// right, a clock tapped twice counts once, and the host hears one right answer after the last clock not yet tapped.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Platform/Core/Node.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockWithNumberButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockTapCheckCore/ClockTapCheckCoreController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

struct TapToCheck : ::testing::Test {
    ClockTapCheckCoreController* Setup(KanaCoreBoard& board, std::vector<ClockTime> times, int taskId = 1) {
        // The core is placed on the analog template and its setup run to the end, so the buttons
        // are there when the test gets it.
        auto* core = board.Place<ClockTapCheckCoreController>("Work/Common/Clock/ClockAnalog1Core");
        board.Await(core->SetupAsync(board.SetupData(taskId), std::move(times)));
        return core;
    }
    // The mark under the button is what tells a tapped clock from one still waiting.
    static bool Checked(const Platform::Component* button) { return button->GetNode()->Find("Checkmark")->ActiveSelf(); }
};

TEST_F(TapToCheck, TheAnswerComesAfterTheThirdDistinctClock) {
    KanaCoreBoard board;
    ClockTapCheckCoreController* core = Setup(board, {ClockUtils::HourTime(2, false), ClockUtils::HourTime(6, false), ClockUtils::HourTime(9, false)});
    ASSERT_EQ(core->Buttons().size(), 3u);
    // Clock 0 is tapped twice, so three taps reach only two different clocks. A core that counted
    // taps would answer at the third one and fail the check below.
    for (int tap : {0, 0, 1}) {
        board.TapNode(core->Buttons()[static_cast<size_t>(tap)]->GetNode());
        ASSERT_TRUE(board.UntilFree());
        // The wait lets an answer that comes late still show up before the list is found empty.
        board.engine.Step(120);
        EXPECT_TRUE(board.host->answers.empty()) << "tap " << tap;
    }
    EXPECT_TRUE(Checked(core->Buttons()[0]));
    EXPECT_FALSE(Checked(core->Buttons()[2]));
    board.TapNode(core->Buttons()[2]->GetNode());
    ASSERT_TRUE(board.UntilAnswers(1));
    // The list holds exactly one entry, so the repeated tap was not reported as a miss either.
    EXPECT_EQ(board.host->answers, std::vector<bool>{true}) << "no miss on this screen";
}

TEST_F(TapToCheck, TwoMinuteClocksStandSideBySideAndOneTimeIsRefused) {
    KanaCoreBoard board;
    ClockTapCheckCoreController* core = Setup(board, {ClockUtils::MinuteTime({3}, 10), ClockUtils::MinuteTime({3}, 40)}, 2);
    ASSERT_EQ(core->Buttons().size(), 2u);
    // The same height and a growing x mean that the clocks stand in one row, in the order the
    // times were given.
    EXPECT_EQ(core->Buttons()[0]->GetNode()->LocalPosition().y, core->Buttons()[1]->GetNode()->LocalPosition().y);
    EXPECT_LT(core->Buttons()[0]->GetNode()->LocalPosition().x, core->Buttons()[1]->GetNode()->LocalPosition().x);

    auto* again = board.Place<ClockTapCheckCoreController>("Work/Common/Clock/ClockAnalog1Core");
    auto one = again->SetupAsync(board.SetupData(), {ClockUtils::HourTime(4, false)});
    ASSERT_TRUE(board.Finish(one));
    // One time is too few here as on the matching screens, but this core reports it as an argument
    // out of range.
    EXPECT_THROW(one.GetResult(), Platform::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace MyProject
