// The three digital clock cores on their shipped templates: look and listen, find the named time and
// analog to digital; taps through the event system, what the host is told, and shots of the screens.
#include <algorithm>
#include <cmath>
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
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockDigital3Core/ClockDigital3CoreController.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockFindCore/ClockFindCoreController.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockTapCheckCore/ClockTapCheckCoreController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using Strings = std::vector<std::string>;

// Reads the flag of the named child itself. The result of Find() is used without a null check, so
// a button passed here must come from a template that has this child.
bool Checked(const Platform::Component* button) { return button->GetNode()->Find("Checkmark")->ActiveSelf(); }
// Takes the text that is drawn on the clock rather than the time record behind it, so a wrongly
// formatted time shows up as a wrong string, for example "2:30" for half past two.
std::string Reading(const Platform::Component* button) { return button->GetNode()->Find("Clock/Time")->GetComponent<Platform::TextMesh>()->text(); }
std::string Label(const Platform::Component* button) { return button->GetNode()->Find("Name")->GetComponent<Platform::TextMesh>()->text(); }
// The label is hidden by its scale, not by its active flag, so 0 means hidden and anything above 0
// means that it has begun to show. Reading x alone is enough for that.
float LabelScale(const Platform::Component* button) { return button->GetNode()->Find("Name")->LocalScale().x; }

// Saves whatever the back buffer holds at the moment of the call. The caller steps the engine
// first, so that the state it wants to show has been drawn.
void WriteShot(Platform::Window& window, const char* name) {
    const Platform::Image shot = window.Device().ReadBackBuffer();
    shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / name).string());
}

// The largest turn of each node about the view axis over the next half second.
std::vector<float> Shakes(KanaCoreBoard& board, const std::vector<Platform::Node*>& nodes) {
    // Holds the largest turn so far for the node at the same index, so the caller reads the
    // results in the order in which it listed the nodes.
    std::vector<float> turns(nodes.size(), 0.0f);
    // The frames are stepped in here, so the board is 30 frames further on when the call returns.
    // Checks that follow it see the state after the shake, not the state right after the tap.
    for (int i = 0; i < 30; ++i) {
        board.engine.Step();
        for (size_t n = 0; n < nodes.size(); ++n) {
            // Folds the angle into the range from -180 to 180, so a small turn either way gives a
            // small number. An angle of 350 becomes 890, then 170, then -10; an angle of 10
            // becomes 550, then 190, then 10. An angle of 0 gives exactly 0, which lets the
            // callers compare a still node with EXPECT_EQ.
            const float z = std::fmod(nodes[n]->LocalEulerAngles().z + 540.0f, 360.0f) - 180.0f;
            turns[n] = std::max(turns[n], std::abs(z));
        }
    }
    return turns;
}

// Three taps on two different clocks must not end the task, which tells a count of clocks apart
// from a count of taps. The answer comes with the first tap on the third clock.
TEST(ClockDigitalLookAndListen, AClockTappedTwiceCountsOnceAndTheLastNewClockAnswers) {
    KanaCoreBoard board;
    auto* core = board.Place<ClockTapCheckCoreController>("Work/Common/Clock/ClockDigital1Core");
    board.Await(core->SetupAsync(board.SetupData(1), {ClockUtils::HourTime(2, true), ClockUtils::HourTime(6, true), ClockUtils::HourTime(9, true)}));
    const std::vector<Platform::Component*>& buttons = core->Buttons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(Reading(buttons[0]), "2:30");
    EXPECT_GT(buttons[1]->GetNode()->LocalPosition().y, buttons[0]->GetNode()->LocalPosition().y) << "odd task: the middle clock is up";
    EXPECT_EQ(LabelScale(buttons[0]), 0.0f) << "a label stays hidden until its clock is tapped";

    // The repeated 0 is the point of this list: a core that counted taps would have its three
    // after the last entry and would answer too early.
    for (int tap : {0, 0, 1}) {
        board.TapNode(buttons[static_cast<size_t>(tap)]->GetNode());
        // Ten frames let the label start to grow. Right after the tap its scale could still be 0.
        board.engine.Step(10);
        EXPECT_GT(LabelScale(buttons[static_cast<size_t>(tap)]), 0.0f) << tap;
        // Waits until the board takes input again, so that the next tap in the list is not
        // swallowed while this one is still being played.
        ASSERT_TRUE(board.UntilFree());
        // Gives a late answer time to arrive before the list is checked. Without these frames an
        // answer sent after a pause would be noticed only at a later step, or not at all.
        board.engine.Step(120);
        EXPECT_TRUE(board.host->answers.empty()) << "tap " << tap;
    }
    EXPECT_TRUE(Checked(buttons[1]));
    EXPECT_FALSE(Checked(buttons[2]));
    board.TapNode(buttons[2]->GetNode());
    ASSERT_TRUE(board.UntilAnswers(1));
    // Compares the whole list, so a second answer or an earlier false would fail as well as a
    // wrong value.
    EXPECT_EQ(board.host->answers, std::vector<bool>{true}) << "no miss on this screen";
}

TEST(ClockDigitalLookAndListen, TwoTimesStandSideBySideAndOneIsRefused) {
    KanaCoreBoard board;
    auto* core = board.Place<ClockTapCheckCoreController>("Work/Common/Clock/ClockDigital1Core");
    // Two times are the other accepted count for this core, next to the three in the test above.
    // Minutes 10 and 40 also show that the reading is not bound to full and half hours.
    board.Await(core->SetupAsync(board.SetupData(2), {ClockUtils::MinuteTime({11}, 10), ClockUtils::MinuteTime({3}, 40)}));
    ASSERT_EQ(core->Buttons().size(), 2u);
    // The two places mirror each other about x = 0 and share y = 0, so the pair is centred and
    // neither clock is raised as the middle one of three is.
    EXPECT_EQ(core->Buttons()[0]->GetNode()->LocalPosition(), glm::vec3(-3.875f, 0, 0));
    EXPECT_EQ(core->Buttons()[1]->GetNode()->LocalPosition(), glm::vec3(3.875f, 0, 0));
    EXPECT_EQ(Reading(core->Buttons()[0]), "11:10");
    EXPECT_EQ(Reading(core->Buttons()[1]), "3:40");

    auto* again = board.Place<ClockTapCheckCoreController>("Work/Common/Clock/ClockDigital1Core");
    auto one = again->SetupAsync(board.SetupData(), {ClockUtils::HourTime(4, false)});
    // A refusal is stored in the task and thrown by GetResult(), not by the call to SetupAsync().
    // The task has to be finished first, and the assertion stops the test if it is not.
    ASSERT_TRUE(board.Finish(one));
    EXPECT_THROW(one.GetResult(), Platform::ArgumentOutOfRangeException);
}

// Four thirty-five among clocks of other minutes, one of them at the same hour.
struct NamedTimeTask {
    // Fills the list before the setup and passes one of its own entries as the right answer. The
    // core wants the same record, not an equal one, as RefusesTimesWithoutTheirRightAnswer shows,
    // so times[1] must not be replaced by a freshly made 4:35.
    ClockFindCoreController* Show(KanaCoreBoard& board) {
        auto* core = board.Place<ClockFindCoreController>("Work/Common/Clock/ClockDigital2Core");
        // Minute choices may share an hour or not: only the minute tells.
        times = {ClockUtils::MinuteTime({7}, 20), ClockUtils::MinuteTime({4}, 35), ClockUtils::MinuteTime({7}, 50)};
        board.Await(core->SetupAsync(work.Attach(board.SetupData(2)), times, times[1]));
        return core;
    }
    // Serves both sides of the title check: Show() attaches it to the setup data, and the test
    // builds the expected title from it. The wording of the row is therefore not repeated in the
    // test.
    TestSupport::ShippedWorkRow work{"clock_minute_digital_2_1"};
    std::vector<ClockTime> times;
};
// The task is a plain struct beside the fixture, so that the shot test, which has no fixture, can
// create the same screen as a local variable.
struct FindTheDigitalClock : ::testing::Test, NamedTimeTask {};

TEST_F(FindTheDigitalClock, AWrongTapShakesItAndIsOneMissTheRightTapAnswersAfterItsVoice) {
    KanaCoreBoard board;
    ClockFindCoreController* core = Show(board);
    // The row's title names the asked time: its text, its hour voice, then its minute voice.
    const WorkTitle asked = work.Title({{"time", "４じ３５ふん", "clock/003_clock.ogg"}, {"minute", "", "clock/030_clock.ogg"}});
    EXPECT_EQ(board.host->title.text, asked.text);
    EXPECT_EQ(board.host->title.voiceFileNames, asked.voices);
    const std::vector<Platform::Component*>& buttons = core->Buttons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(Reading(buttons[1]), "4:35");

    // Clock 2 reads 7:50, so both its hour and its minute differ from the asked 4:35.
    board.TapNode(buttons[2]->GetNode());
    // Clock 0 is watched as the control that nobody taps. In the result turns[0] belongs to it and
    // turns[1] to the tapped clock.
    const std::vector<float> turns = Shakes(board, {buttons[0]->GetNode(), buttons[2]->GetNode()});
    // The miss has to be reported within the 30 frames that Shakes() has just stepped; no further
    // waiting is done here.
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    EXPECT_GT(turns[1], 1.0f) << "the tapped clock shakes";
    EXPECT_EQ(turns[0], 0.0f);
    EXPECT_FALSE(Checked(buttons[2]));
    // The right tap below counts only if the board accepts input again, so the shake must be over
    // first.
    ASSERT_TRUE(board.UntilFree());

    board.TapNode(buttons[1]->GetNode());
    // The list still holds just the earlier miss. This has to be checked before UntilAnswers(),
    // which steps on until the second answer is there.
    EXPECT_EQ(board.host->answers.size(), 1u) << "the right answer waits for its voice and a pause";
    ASSERT_TRUE(board.UntilAnswers(2));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Checked(buttons[1]));
}

TEST_F(FindTheDigitalClock, RefusesTimesWithoutTheirRightAnswer) {
    KanaCoreBoard board;
    auto* core = board.Place<ClockFindCoreController>("Work/Common/Clock/ClockDigital2Core");
    const std::vector<ClockTime> three{ClockUtils::HourTime(1, false), ClockUtils::HourTime(2, false), ClockUtils::HourTime(4, false)};
    // Copies the first record, so the values are equal but the object is another one. The setup is
    // refused because the right answer is looked for among the given records themselves.
    auto stranger = core->SetupAsync(board.SetupData(), three, std::make_shared<const ClockMaster>(*three[0]));
    ASSERT_TRUE(board.Finish(stranger));
    EXPECT_THROW(stranger.GetResult(), Platform::InvalidOperationException);
    // The right answer is in the list this time, so the refusal comes from the count alone: two
    // times do not fill the three clocks.
    auto few = core->SetupAsync(board.SetupData(), {three[0], three[1]}, three[0]);
    ASSERT_TRUE(board.Finish(few));
    EXPECT_THROW(few.GetResult(), Platform::InvalidOperationException);
}

// Five o'clock on the analog clock, the right digital clock first.
struct SameTimeTask {
    // Puts the right time first, so digital button 0 is the right one and buttons 1 and 2 are
    // wrong. No work row is attached here, and the tests of this screen check no title.
    ClockDigital3CoreController* Show(KanaCoreBoard& board) {
        auto* core = board.Place<ClockDigital3CoreController>("Work/Common/Clock/ClockDigital3Core");
        times = {ClockUtils::HourTime(5, false), ClockUtils::HourTime(10, false), ClockUtils::HourTime(1, false)};
        board.Await(core->SetupAsync(board.SetupData(), times, times[0]));
        return core;
    }
    std::vector<ClockTime> times;
};
struct AnalogToDigital : ::testing::Test, SameTimeTask {};

TEST_F(AnalogToDigital, AWrongTapShakesTheAnalogClockAndTheRightOneLightsItsDial) {
    KanaCoreBoard board;
    ClockDigital3CoreController* core = Show(board);
    const std::vector<DigitalClockButton*> digital = core->DigitalButtons();
    ASSERT_EQ(digital.size(), 3u);
    EXPECT_EQ(Reading(digital[0]), "5:00");
    EXPECT_EQ(Reading(digital[1]), "10:00");
    // The analog clock names its hour in words with a full-width digit, while the digital readings
    // above use plain digits and a colon.
    EXPECT_EQ(Label(core->m_clockButton.Get()), "５じ");

    board.TapNode(digital[1]->GetNode());
    // The order matters for the checks below: turns[0] is the question clock and turns[1] is the
    // digital clock that was tapped.
    const std::vector<float> turns = Shakes(board, {core->m_clockButton->GetNode(), digital[1]->GetNode()});
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    // This is the reverse of the find-the-time screen, where the tapped clock itself shakes.
    // Sharing one expectation between the two screens would be wrong.
    EXPECT_GT(turns[0], 1.0f) << "the question clock shakes";
    EXPECT_EQ(turns[1], 0.0f) << "the tapped digital clock stays still";
    ASSERT_TRUE(board.UntilFree());

    board.TapNode(digital[0]->GetNode());
    ASSERT_TRUE(board.UntilAnswers(2));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Checked(digital[0]));
    // The earlier wrong tap must leave no mark behind, even after the task has been solved.
    EXPECT_FALSE(Checked(digital[1]));
}

TEST(ClockDigitalShots, OneTaskOfEachScreenLiesInsideTheScreen) {
    // One window serves all three screens. It is declared outside the blocks, so it outlives the
    // boards, and a board is destroyed at the end of its block before the next one is made.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    // Takes half the width and half the height in pixels, measured from the node's centre on a
    // 1920 by 1080 screen. With 216 and 108 the centre must lie between 216 and 1704 across and
    // between 108 and 972 down.
    const auto inside = [](Platform::Node* node, float halfWidth, float halfHeight) {
        const glm::vec2 at = KanaCoreBoard::Screen(KanaCoreBoard::At(node));
        EXPECT_GT(at.x - halfWidth, 0) << node->Name();
        EXPECT_LT(at.x + halfWidth, 1920) << node->Name();
        EXPECT_GT(at.y - halfHeight, 0) << node->Name();
        EXPECT_LT(at.y + halfHeight, 1080) << node->Name();
    };
    {
        KanaCoreBoard board;
        auto* core = board.Place<ClockTapCheckCoreController>("Work/Common/Clock/ClockDigital1Core");
        board.Await(core->SetupAsync(board.SetupData(1), {ClockUtils::HourTime(3, false), ClockUtils::HourTime(7, false), ClockUtils::HourTime(11, false)}));
        board.TapNode(core->Buttons()[1]->GetNode());
        // Twenty frames after the tap the screen is caught while it reacts, so the shot shows more
        // than the resting layout.
        board.engine.Step(20);
        WriteShot(*window, "clock_digital_look_and_listen.png");
        // 7.2 by 3.6 units at scale 0.6, 100 pixels a unit.
        for (Platform::Component* button : core->Buttons()) inside(button->GetNode(), 216, 108);
    }
    {
        // Declared before the board on purpose: locals are destroyed in reverse order, so the
        // board goes first and the row and times it was set up with go after it.
        NamedTimeTask find;
        KanaCoreBoard board;
        ClockFindCoreController* core = find.Show(board);
        board.TapNode(core->Buttons()[1]->GetNode());
        board.engine.Step(20);
        WriteShot(*window, "clock_digital_find_the_time.png");
        for (Platform::Component* button : core->Buttons()) inside(button->GetNode(), 216, 108);
    }
    {
        SameTimeTask same;
        KanaCoreBoard board;
        ClockDigital3CoreController* core = same.Show(board);
        board.TapNode(core->DigitalButtons()[0]->GetNode());
        board.engine.Step(20);
        WriteShot(*window, "clock_digital_analog_to_digital.png");
        // The dial is checked as a square of 576 pixels, unlike the digital clocks below, which
        // are twice as wide as they are high at 360 by 180.
        inside(core->m_clockButton->GetNode(), 288, 288);
        for (DigitalClockButton* button : core->DigitalButtons()) inside(button->GetNode(), 180, 90);
    }
}

}  // namespace
}  // namespace MyProject
