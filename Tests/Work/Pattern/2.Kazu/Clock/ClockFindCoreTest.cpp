// The find-the-clock core on its analog template: the title it asks, a wrong and a right tap through
// the event system and what the host is told, and a shot of the screen mid-answer.
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/TextMesh.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockFindCore/ClockFindCoreController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using Strings = std::vector<std::string>;

// Shared by Setup() and by the refusal test, which places the core itself because its setups are
// meant to fail.
constexpr const char* kCore = "Work/Common/Clock/ClockAnalog2Core";

struct FindTheClock : ::testing::Test {
    // Half past three is asked among half past one and half past eight.
    ClockFindCoreController* Setup(KanaCoreBoard& board, int taskId = 1) {
        // The times are stored before the setup, and the right answer is handed over as an entry
        // of that same list. A new record for half past three would be refused, as the last part
        // of RefusesTimesThatDoNotFitItsClocks shows.
        auto* core = board.Place<ClockFindCoreController>(kCore);
        times = {ClockUtils::HourTime(1, true), ClockUtils::HourTime(3, true), ClockUtils::HourTime(8, true)};
        board.Await(core->SetupAsync(work.Attach(board.SetupData(taskId)), times, times[1]));
        return core;
    }
    // Attached to the setup data in Setup() and asked again for the expected title, so a changed
    // wording in the row does not break the test.
    TestSupport::ShippedWorkRow work{"clock_analog_2_1"};
    static bool Checked(const Platform::Component* button) { return button->GetNode()->Find("Checkmark")->ActiveSelf(); }
    std::vector<ClockTime> times;
};

// Taps the same wrong clock twice and then the right one, and compares the complete list of
// answers after each step. A lost, doubled or reordered answer therefore fails at the tap that
// caused it.
TEST_F(FindTheClock, AWrongTapIsOneMissAndTheRightTapAnswersAfterItsVoice) {
    KanaCoreBoard board;
    ClockFindCoreController* core = Setup(board);
    // The row's title names the asked time; a half hour has no minute voice.
    const WorkTitle asked = work.Title({{"time", "３じ  はん", "clock/014_clock.ogg"}, {"minute", "", ""}});
    EXPECT_EQ(board.host->title.text, asked.text);
    EXPECT_EQ(board.host->title.voiceFileNames, asked.voices);
    ASSERT_EQ(core->Buttons().size(), 3u);
    // The label under the clock and the time in the title are the same text, including the two
    // spaces before the half-hour word.
    EXPECT_EQ(core->Buttons()[1]->GetNode()->Find("Name")->GetComponent<Platform::TextMesh>()->text(), "３じ  はん");

    board.TapNode(core->Buttons()[2]->GetNode());
    ASSERT_TRUE(board.UntilAnswers(1));
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    EXPECT_FALSE(Checked(core->Buttons()[2]));
    // The next tap has to wait until the board is free again, or it could be ignored and the
    // second miss would never arrive.
    ASSERT_TRUE(board.UntilFree());

    // The same clock is tapped again on purpose. On this screen a repeated wrong tap is a new
    // miss, while the look-and-listen core ignores a repeated tap on a clock.
    board.TapNode(core->Buttons()[2]->GetNode());
    ASSERT_TRUE(board.UntilAnswers(2));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false})) << "every wrong tap counts";
    ASSERT_TRUE(board.UntilFree());

    board.TapNode(core->Buttons()[1]->GetNode());
    // Still two answers directly after the tap. The check has to stand before UntilAnswers(3),
    // which steps the engine until the third one has come.
    EXPECT_EQ(board.host->answers.size(), 2u) << "the right answer waits for its voice and a pause";
    ASSERT_TRUE(board.UntilAnswers(3));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(Checked(core->Buttons()[1]));
}

TEST_F(FindTheClock, ClocksStandInAVWhoseMiddleFollowsTheTaskId) {
    for (int taskId : {1, 2}) {
        // A fresh board for each task id, so the layout of the first task cannot carry over into
        // the second.
        KanaCoreBoard board;
        ClockFindCoreController* core = Setup(board, taskId);
        const float middle = core->Buttons()[1]->GetNode()->LocalPosition().y;
        const float side = core->Buttons()[0]->GetNode()->LocalPosition().y;
        // Compares two truth values: task 1 needs the middle clock higher than the first one, and
        // task 2 needs it not higher.
        EXPECT_EQ(middle > side, taskId == 1) << taskId;
    }
}

TEST_F(FindTheClock, RefusesTimesThatDoNotFitItsClocks) {
    KanaCoreBoard board;
    auto* core = board.Place<ClockFindCoreController>(kCore);
    // The right answer below is one of these two, so nothing but the number of times can be the
    // reason for the refusal.
    const std::vector<ClockTime> two{ClockUtils::HourTime(1, false), ClockUtils::HourTime(2, false)};
    auto few = core->SetupAsync(board.SetupData(), two, two[0]);
    // The exception is kept in the task until GetResult() is called, so the task is run to its end
    // before the throw is expected.
    ASSERT_TRUE(board.Finish(few));
    EXPECT_THROW(few.GetResult(), Platform::InvalidOperationException);

    const std::vector<ClockTime> three{ClockUtils::HourTime(1, false), ClockUtils::HourTime(2, false), ClockUtils::HourTime(4, false)};
    // An equal record that is not one of the clocks gives the task no right answer.
    auto stranger = core->SetupAsync(board.SetupData(), three, std::make_shared<const ClockMaster>(*three[0]));
    ASSERT_TRUE(board.Finish(stranger));
    EXPECT_THROW(stranger.GetResult(), Platform::InvalidOperationException);
}

TEST_F(FindTheClock, ShotOfTheScreenAfterTheRightTap) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    KanaCoreBoard board;
    ClockFindCoreController* core = Setup(board);
    board.TapNode(core->Buttons()[1]->GetNode());
    // Twenty frames into the answer, so the picture shows the reaction to the right tap and not
    // just the clocks at rest.
    board.engine.Step(20);
    const Platform::Image shot = window->Device().ReadBackBuffer();
    shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "clock_find_the_clock.png").string());
    // Every clock lies inside the screen.
    for (Platform::Component* button : core->Buttons()) {
        // The centre of the clock in screen pixels. The half size used below is 0.6 * 3.6 * 100 =
        // 216 pixels, so x must lie between 216 and 1704 and y between 216 and 864.
        const glm::vec2 at = KanaCoreBoard::Screen(KanaCoreBoard::At(button->GetNode()));
        EXPECT_GT(at.x - 0.6f * 3.6f * 100, 0) << at.x;
        EXPECT_LT(at.x + 0.6f * 3.6f * 100, 1920) << at.x;
        EXPECT_GT(at.y - 0.6f * 3.6f * 100, 0) << at.y;
        EXPECT_LT(at.y + 0.6f * 3.6f * 100, 1080) << at.y;
    }
}

}  // namespace
}  // namespace MyProject
