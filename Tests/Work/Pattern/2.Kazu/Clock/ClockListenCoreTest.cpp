// The listening screen and the picks of its four works: clocks hidden until the time is heard, a wrong
// and a right tap through the event system, the rows refused, and a shot of the answered screen.
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockListenTaskMasters.h"
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Platform/Audio/AudioSource.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Pattern/2.Kazu/Clock/ClockContentSupport.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Work/Scripts/Pattern/2.Kazu/ClockListen/Scripts/ClockListenCore1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/ClockListen/Scripts/ClockListenRows.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

// The fixture drives a listening screen the way a child would: Show builds it from given times,
// Listen presses the speaker button and waits for the clocks to come out, and after that a test
// taps clocks by their index. Both helpers work on a board that the test owns, so the returned
// controller is used only while that board lives.
struct ListenAndChoose : ::testing::Test {
    ClockListenCore1Controller* Show(KanaCoreBoard& board, const char* path, std::vector<ClockTime> shown, int right) {
        // The listen button turns the music down while it speaks.
        Platform::Node* global = Platform::Node::Create("Bgm");
        // The player is registered before the screen is placed, so it is already there when Listen
        // taps the button.
        BgmPlayer::SetInstance(global, global->AddComponent<BgmPlayer>());
        board.Place<ClockListenCore1Controller>(path);
        times = shown;
        // The screen at path decides the branch: the lookup that finds its controller names whose
        // SetupAsync runs. A path therefore has to lead to an analog or a digital listening
        // screen.
        auto* analog = board.task->GetComponent<ClockAnalogListenCore1Controller>();
        auto* digital = board.task->GetComponent<ClockDigitalListenCore1Controller>();
        // The right argument is a zero-based index into shown, not an hour. The list is moved into
        // the setup, so it can't be read after this point.
        if (analog) board.Await(analog->SetupAsync(work.Attach(board.SetupData()), std::move(shown), right));
        else board.Await(digital->SetupAsync(work.Attach(board.SetupData()), std::move(shown), right));
        return board.task->GetComponent<ClockListenCore1Controller>();
    }
    // The horizontal scale is the measure of a clock's visibility here: 0 while it is hidden and 1
    // once it is fully out.
    static float Scale(Platform::Component* c) { return c->GetNode()->LocalScale().x; }
    // Stepping stops as soon as the last clock reaches full size, or after 900 frames. There must
    // be at least one button, because back() is read on every turn.
    static bool Listen(KanaCoreBoard& board, ClockListenCore1Controller* core) {
        board.TapNode(core->m_listenButton->GetNode());
        for (int i = 0; i < 900 && Scale(core->Buttons().back()) < 1.0f; ++i) board.engine.Step();
        // The loop can end by success or by running out of frames, so the scale is read again. A
        // false result lets the caller fail with its own message instead of tapping clocks that
        // are still hidden.
        return Scale(core->Buttons().back()) >= 1.0f;
    }
    // The screens share their title.
    TestSupport::ShippedWorkRow work{"clock_analog_listen_1_1"};
    std::vector<ClockTime> times;
};

// The clocks stand in their row's parent wherever the template keeps its source clock.
TEST_F(ListenAndChoose, TheClocksStandUnderTheRowParent) {
    KanaCoreBoard board;
    // Show isn't used here, because the source clock has to be moved between placing the screen
    // and setting it up.
    board.Place<ClockListenCore1Controller>("Work/Common/Clock/ClockAnalogListenCore1");
    auto* analog = board.task->GetComponent<ClockAnalogListenCore1Controller>();
    auto* core = board.task->GetComponent<ClockListenCore1Controller>();
    ASSERT_TRUE(analog && core);
    // This takes the source clock out of the row. If the setup hung its copies under the source's
    // own parent, they would land under the task node and the parent check below would fail.
    analog->m_clockButtonSource->GetNode()->SetParent(board.task);
    board.Await(analog->SetupAsync(work.Attach(board.SetupData()), {ClockUtils::HourTime(2, false), ClockUtils::HourTime(5, false)}, 0));
    // Two times have to give two buttons. Without this check an empty row would pass the loop
    // below unnoticed.
    ASSERT_EQ(core->Buttons().size(), 2u);
    for (Platform::Component* button : core->Buttons()) EXPECT_EQ(button->GetNode()->Parent(), core->m_clockButtonParent.Get());
}

// Both screens go through one sequence: a tap while hidden, the voice, a wrong tap, then the right
// one. The order matters, since the host's list of answers grows from step to step and is compared
// as a whole.
TEST_F(ListenAndChoose, ClocksAppearAfterTheVoiceAndOnlyTheRightTapShowsTheTime) {
    for (const char* path : {"Work/Common/Clock/ClockAnalogListenCore1", "Work/Common/Clock/ClockDigitalListenCore1"}) {
        KanaCoreBoard board;
        ClockListenCore1Controller* core =
            Show(board, path, {ClockUtils::HourTime(2, true), ClockUtils::HourTime(7, true), ClockUtils::HourTime(10, true)}, 1);
        EXPECT_EQ(board.host->title.text, work.Title({}).text) << path;
        // Index 1 of the three times is half past seven, so the sentence reads that time. The text
        // is already filled in after setup; whether it can be seen is judged further down by the
        // alpha of its colour.
        EXPECT_EQ(core->m_sentenceText->text(), "7じ  はん");
        ASSERT_EQ(core->Buttons().size(), 3u);
        for (Platform::Component* button : core->Buttons()) EXPECT_EQ(Scale(button), 0.0f) << path;

        // The hidden clock tapped here is the right one, so a tap that got through would count as
        // an answer instead of being lost as a mistake.
        board.TapNode(core->Buttons()[1]->GetNode());
        board.engine.Step(30);
        EXPECT_TRUE(board.host->answers.empty()) << path << ": a hidden clock takes no tap";

        ASSERT_TRUE(Listen(board, core)) << path;
        // Index 2 is half past ten while the right index is 1, so this is the wrong tap and has to
        // be recorded as false.
        board.TapNode(core->Buttons()[2]->GetNode());
        ASSERT_TRUE(board.UntilAnswers(1)) << path;
        EXPECT_EQ(board.host->answers, std::vector<bool>{false});
        // The next tap must wait until the screen takes input again after the wrong answer, or the
        // right tap could be lost.
        ASSERT_TRUE(board.UntilFree());
        // These extra frames give a fade time to begin, so an alpha of 0 afterwards means that the
        // sentence really stayed hidden.
        board.engine.Step(30);
        EXPECT_EQ(core->m_sentenceText->color().a, 0.0f) << path << ": a wrong tap keeps the time hidden";

        board.TapNode(core->Buttons()[1]->GetNode());
        board.engine.Step(30);
        // Any alpha above 0 is enough, because the fade may still be running 30 frames after the
        // tap.
        EXPECT_GT(core->m_sentenceText->color().a, 0.0f) << path;
        EXPECT_EQ(board.host->answers.size(), 1u) << path << ": the answer waits for the reading";
        // The wait has its own limit of 1200, since the time is read aloud before the second
        // answer arrives.
        ASSERT_TRUE(board.UntilAnswers(2, 1200)) << path;
        EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    }
}

// One time leaves 0 as the sole valid index. Index 1 is the first one past the end, which catches
// a bounds check that is off by one.
TEST_F(ListenAndChoose, ARightIndexOffTheTimesFailsTheSetup) {
    KanaCoreBoard board;
    board.Place<ClockListenCore1Controller>("Work/Common/Clock/ClockAnalogListenCore1");
    auto setup = board.task->GetComponent<ClockAnalogListenCore1Controller>()->SetupAsync(board.SetupData(), {ClockUtils::HourTime(3, false)}, 1);
    // The task is first run to its end, and the stored failure comes out in GetResult. That way
    // the exception is caught by the expectation on the next line and not inside the wait.
    ASSERT_TRUE(board.Finish(setup));
    EXPECT_THROW(setup.GetResult(), Platform::ArgumentOutOfRangeException);
}

TEST_F(ListenAndChoose, ShotOfTheAnsweredScreen) {
    // The window is declared before the board, so it is destroyed after it and is still there when
    // the back buffer is read.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    KanaCoreBoard board;
    // The three clocks share the hour and differ by 15 minutes, and index 0, twenty past four, is
    // the right one tapped below.
    ClockListenCore1Controller* core = Show(board, "Work/Common/Clock/ClockAnalogListenCore1",
                                            {ClockUtils::MinuteTime({4}, 20), ClockUtils::MinuteTime({4}, 35), ClockUtils::MinuteTime({4}, 50)}, 0);
    ASSERT_TRUE(Listen(board, core));
    board.TapNode(core->Buttons()[0]->GetNode());
    // The picture is taken 40 frames after the tap, without waiting for the answer to reach the
    // host.
    board.engine.Step(40);
    const Platform::Image shot = window->Device().ReadBackBuffer();
    shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "clock_listen_and_choose.png").string());
    for (Platform::Component* button : core->Buttons()) {
        // The bounds leave 200 pixels on either side of a clock's position, so x has to lie
        // between 200 and 1720. A clock at 150 would give -50 and fail.
        const glm::vec2 at = KanaCoreBoard::Screen(KanaCoreBoard::At(button->GetNode()));
        EXPECT_GT(at.x - 200, 0) << at.x;
        EXPECT_LT(at.x + 200, 1920) << at.x;
    }
}

// Each listening row sets up its task as its pick says: the task row's clock count, the right time's
// text on whole or half hours or on minutes, and the row's title.
TEST_F(ListenAndChoose, EachRowSetsUpItsTaskByItsPick) {
    // The expected values come straight from the two task tables, so the screens are checked
    // against the data and not against numbers copied into the test.
    const auto hours = WorkClockListen1Master::LoadTableObject("Master/work_clock_listen_1");
    const auto minutes = WorkClockListen2Master::LoadTableObject("Master/work_clock_listen_2");
    for (const char* id : {"clock_analog_listen_1_1", "clock_digital_listen_1_1", "clock_analog_listen_2_1", "clock_digital_listen_2_1"}) {
        const TestSupport::ShippedWorkRow row(id);
        // The start of the row's pick says which of the two tables describes its tasks, and so
        // which wording the sentence must have.
        const bool onMinutes = row.Row().String("pick").starts_with("minutes");
        for (int taskId : {1, 26, 50}) {
            SCOPED_TRACE(std::string(id) + " task " + std::to_string(taskId));
            // A fresh board for each task keeps the title and buttons of an earlier setup out of
            // the checks.
            KanaCoreBoard board;
            Platform::Node* global = Platform::Node::Create("Bgm");
            BgmPlayer::SetInstance(global, global->AddComponent<BgmPlayer>());
            // The screen is found through the row's own template path and set up through the
            // shared interface, so the four works take the same route here.
            auto* kind = board.Place<IWorkMixPatternBase>(MyProject::WorkPatternTemplate::PathOf(row.Row()));
            ASSERT_NE(kind, nullptr);
            board.Await(kind->SetupAsync(row.Attach(board.SetupData(taskId))));
            auto* core = board.task->GetComponent<ClockListenCore1Controller>();
            const std::string sentence = core->m_sentenceText->text();
            // If no table row has this task id, count stays 0 and the comparison with the number
            // of buttons fails.
            int count = 0;
            bool half = false;
            if (onMinutes) {
                for (const WorkClockListen2Master& r : minutes->All())
                    if (r.TaskId() == taskId) count = r.ChoiceCount();
                // The reading of minutes changes with the number, as in 25ふん but 20ぷん, so either
                // ending will do.
                EXPECT_TRUE(sentence.find("ふん") != std::string::npos || sentence.find("ぷん") != std::string::npos) << sentence;
            } else {
                for (const WorkClockListen1Master& r : hours->All())
                    if (r.TaskId() == taskId) count = r.ChoiceCount(), half = r.IsHalfHour();
                // Comparing two booleans checks both directions: a half hour must say はん, and a
                // whole hour must not.
                EXPECT_EQ(sentence.find("はん") != std::string::npos, half) << sentence;
            }
            EXPECT_EQ(core->Buttons().size(), static_cast<size_t>(count));
            EXPECT_EQ(board.host->title.text, row.Title({}).text);
        }
    }
}

// Times become pairs of hour and minute in a set, so two clocks with the same reading fall
// together into one entry.
std::set<std::pair<int, int>> Shown(const ClockListenTimes& picked) {
    std::set<std::pair<int, int>> shown;
    for (const ClockTime& t : picked.Times) shown.insert({t->Hour(), t->Minute()});
    return shown;
}

TEST(ClockListenPicks, EachWorkKeepsItsOtherClocksApartFromTheRightOne) {
    Platform::Engine engine;
    // This row asks for two clocks at half past three or half past four, with hours 1 to 6 to
    // choose the other clock from.
    const WorkClockListen1Master halfPast(1, 2, {3, 4}, {1, 2, 3, 4, 5, 6}, true);
    // The picks are random, and these flags prove that both kinds of wrong clock turned up within
    // the 200 runs. Without them, a pick that gives just one kind would pass.
    bool wholeSeen = false, otherSeen = false;
    for (int i = 0; i < 200; ++i) {
        const ClockListenTimes picked = ClockListenPicks::Digital1(halfPast);
        ASSERT_EQ(picked.Times.size(), 2u);
        const ClockTime& right = picked.Times.at(static_cast<size_t>(picked.RightIndex));
        EXPECT_TRUE(right->IsHalfHour());
        // With two clocks the right index is 0 or 1, so 1 minus it is the other clock.
        const ClockTime& other = picked.Times.at(static_cast<size_t>(1 - picked.RightIndex));
        // Beside half past three the wrong clock may be three o'clock, which differs in the half
        // alone, or half past another hour, such as 5. A whole hour of another hour is not
        // allowed.
        if (!other->IsHalfHour()) {
            wholeSeen = true;
            EXPECT_EQ(other->Hour(), right->Hour()) << "the whole hour of the same hour";
        } else {
            otherSeen = true;
            EXPECT_NE(other->Hour(), right->Hour());
        }
    }
    EXPECT_TRUE(wholeSeen && otherSeen);

    // The wrong minutes include the right ones, 10 and 20, so the pick itself has to leave out the
    // minute it asks for.
    const WorkClockListen2Master minutes(1, 3, {2, 5, 9}, {10, 20}, {10, 15, 20, 25, 30});
    for (int i = 0; i < 100; ++i) {
        const ClockListenTimes analog = ClockListenPicks::Analog2(minutes);
        const ClockTime& right = analog.Times.at(static_cast<size_t>(analog.RightIndex));
        for (const ClockTime& t : analog.Times) EXPECT_EQ(t->Hour(), right->Hour()) << "one hour on every analog clock";
        EXPECT_EQ(Shown(analog).count({right->Hour(), right->Minute()}), 1u);

        const ClockListenTimes digital = ClockListenPicks::Digital2(minutes);
        const ClockTime& asked = digital.Times.at(static_cast<size_t>(digital.RightIndex));
        for (const ClockTime& t : digital.Times) {
            // The asked clock agrees with itself in both hour and minute and would fail the check
            // below, so it is passed over.
            if (t == asked) continue;
            // Exactly one part may differ. Beside 5:20, both 5:10 and 9:20 pass, while 9:10
            // differs in both parts and a second 5:20 in neither.
            EXPECT_TRUE((t->Hour() == asked->Hour()) != (t->Minute() == asked->Minute())) << t->Text() << " beside " << asked->Text();
        }
    }
}

TEST(ClockListenRows, RowsThatCouldShowTheRightTimeTwiceAreRefusedByName) {
    // Each row breaks one rule. With three clocks, the right minute 10 and the others {10, 20},
    // just 20 is left for two wrong clocks; with hour 3 alone, no other hour exists to move to.
    const struct {
        const char* why;
        // The rows have two different types, so each case wraps its own call in a function that
        // the loop can run alike.
        std::function<void()> validate;
    } bad[] = {
        {"no clocks", [] { ClockListenRows::Validate(WorkClockListen1Master(4, 0, {3}, {1, 2}, false), "T"); }},
        {"no right hours", [] { ClockListenRows::Validate(WorkClockListen1Master(4, 2, {}, {1, 2}, false), "T"); }},
        {"only the right hour among the others", [] { ClockListenRows::Validate(WorkClockListen1Master(4, 2, {3}, {3}, false), "T"); }},
        {"a minute without a voice", [] { ClockListenRows::Validate(WorkClockListen2Master(4, 2, {3, 4}, {7}, {10, 20}), "T"); }},
        {"too few other minutes", [] { ClockListenRows::Validate(WorkClockListen2Master(4, 3, {3, 4, 5}, {10}, {10, 20}), "T"); }},
        {"too few hours to move", [] { ClockListenRows::Validate(WorkClockListen2Master(4, 3, {3}, {10}, {15, 20, 25}), "T"); }},
    };
    for (const auto& row : bad) {
        try {
            row.validate();
            // This records a failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << row.why << " was taken";
        } catch (const Platform::InvalidOperationException& e) {
            // The message has to join the name passed in, T, with the row's task id, 4, so that a
            // bad row can be found in its table.
            EXPECT_NE(std::string(e.what()).find("T task 4"), std::string::npos) << row.why << ": " << e.what();
        }
    }
}

// Members are built in the order they are declared, so the engine exists before the root scope
// points the tables at the shipped data, and it goes away after that scope.
class ClockListenContent : public ::testing::Test {
protected:
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
};

// This wrapper passes the shared check a validator, and the row type selects the matching overload
// of ClockListenRows::Validate.
template <class Row>
void ExpectEveryTaskOfTenMissions(const std::string& path) {
    ClockContentTest::ExpectEveryTaskOfTenMissions<Row>(path, [](const Row& row, const std::string& name) { ClockListenRows::Validate(row, name); });
}

TEST_F(ClockListenContent, ShippedRowsServeEveryTask) {
    ExpectEveryTaskOfTenMissions<WorkClockListen1Master>("Master/work_clock_listen_1");
    ExpectEveryTaskOfTenMissions<WorkClockListen2Master>("Master/work_clock_listen_2");
}

}  // namespace
}  // namespace MyProject
