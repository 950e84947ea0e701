// The clock matching screens: lines drawn from dot to dot through the event system, one miss per wrong
// line, the answer after the second right line, and shots of both screens.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockTaskMasters.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/TextMesh.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockPanelCore/ClockPanelCoreControllers.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

// The dot of the panel whose time is the given one, among the clocks (0, 1) or the partners (2, 3).
glm::vec2 DotOf(const ClockPanelMatch& match, bool isClock, const ClockTime& time) {
    // The match keeps times and panels index for index, clocks first and partners after them. A
    // time's text is on both sides, so the search covers only the asked half: 0 and 1 for a clock,
    // 2 and 3 for a partner. Searching all four would give the clock's dot when the partner's was
    // wanted.
    for (size_t i = isClock ? 0 : 2; i < (isClock ? 2u : 4u); ++i)
        if (match.times[i]->Text() == time->Text()) return KanaCoreBoard::At(match.panels[i]->GetNode()->Find("Dot"));
    // ADD_FAILURE marks the test failed but does not stop it, so the caller goes on with the zero
    // point returned below.
    ADD_FAILURE() << "no panel of " << time->Text();
    return {};
}

// The core type is a template argument because the analog and digital screens have separate
// controllers that are set up in the same way. The setup has run to its end before the core is
// returned, so callers can read its Match() at once.
template <class Core>
Core* Show(KanaCoreBoard& board, const char* path, const std::vector<ClockTime>& times) {
    // Both screens give the rows' one title.
    static const TestSupport::ShippedWorkRow work("clock_analog_4_1");
    auto* core = board.Place<Core>(path);
    board.Await(core->SetupAsync(work.Attach(board.SetupData()), times));
    return core;
}

// Each matching row joins two different times of its task: whole or half hours as the hour task row
// says, or minute times; every time has its clock and its partner, and the row's title shows.
TEST(ClockMatching, EachRowJoinsTwoTimesOfItsTask) {
    const auto hours = WorkClockHour1Master::LoadTableObject("Master/work_clock_hour_1");
    for (const char* id : {"clock_analog_4_1", "clock_minute_analog_4_1", "clock_digital_4_1", "clock_minute_digital_4_1"}) {
        const TestSupport::ShippedWorkRow work(id);
        // The row's own "times" value decides which rule applies below, so the test does not
        // depend on the row's id.
        const bool minutes = work.Row().Is("times", "minute");
        for (int taskId : {1, 26, 50}) {
            SCOPED_TRACE(std::string(id) + " task " + std::to_string(taskId));
            KanaCoreBoard board;
            // The work is placed through its base type, from the template path its row leads to,
            // so one loop body serves all four works.
            auto* kind = board.Place<IWorkMixPatternBase>(MyProject::WorkPatternTemplate::PathOf(work.Row()));
            ASSERT_NE(kind, nullptr);
            board.Await(kind->SetupAsync(work.Attach(board.SetupData(taskId))));
            // A work holds one of two cores. The analog one is looked for first, and when it is
            // absent the match is read from the digital one.
            auto* analog = board.task->GetComponent<ClockAnalog4CoreController>();
            const ClockPanelMatch& match = analog ? analog->Match() : board.task->GetComponent<ClockDigital4CoreController>()->Match();
            ASSERT_EQ(match.times.size(), 4u);
            bool half = false;
            // The hour task row with the same task id says whether this task uses half hours. The
            // flag is read only for hour works, so it does not matter for the minute rows.
            for (const WorkClockHour1Master& row : hours->All())
                if (row.TaskId() == taskId) half = row.IsHalfHour();
            EXPECT_NE(match.times[0]->Text(), match.times[1]->Text());
            for (const ClockTime& time : match.times) {
                // Comparing with !minutes checks both directions: an hour row may show only times
                // such as 3:00 or 3:30, and a minute row may show neither of these.
                EXPECT_EQ(time->IsOnlyHour() || time->IsHalfHour(), !minutes) << time->Text();
                if (!minutes) {
                    EXPECT_EQ(time->IsHalfHour(), half) << time->Text();
                }
                // Times 0 and 1 are known to differ, so if each text occurs exactly twice among
                // the four, places 2 and 3 must hold the same two times. That gives every clock
                // one partner.
                EXPECT_EQ(std::count_if(match.times.begin(), match.times.end(), [&](const ClockTime& t) { return t->Text() == time->Text(); }), 2);
            }
            EXPECT_EQ(board.host->title.text, work.Title({}).text);
        }
    }
}

TEST(ClockMatching, AWrongLineIsOneMissAndTheSecondRightLineAnswers) {
    const std::vector<ClockTime> times{ClockUtils::HourTime(3, false), ClockUtils::HourTime(8, true)};
    for (const char* path : {"Work/Common/Clock/ClockAnalog4Core", "Work/Common/Clock/ClockDigital4Core"}) {
        KanaCoreBoard board;
        // The path decides which controller type to ask for, but both give the same match type, so
        // the rest of the test is shared. The match is held by reference and so shows later
        // changes, such as the count of right lines.
        const ClockPanelMatch& match = std::string(path).find("Analog") != std::string::npos
                                           ? Show<ClockAnalog4CoreController>(board, path, times)->Match()
                                           : Show<ClockDigital4CoreController>(board, path, times)->Match();
        EXPECT_EQ(board.host->title.voiceFileNames, TestSupport::ShippedWorkRow("clock_digital_4_1").Title({}).voices) << path;
        // DotOf indexes the panels up to 3 without a check, so a wrong count has to stop the test
        // here.
        ASSERT_EQ(match.panels.size(), 4u);

        // The 3:00 clock is joined to the partner of 8:30, which is a wrong pair.
        board.DragTo(DotOf(match, true, times[0]), DotOf(match, false, times[1]));
        ASSERT_TRUE(board.UntilAnswers(1)) << path;
        EXPECT_EQ(board.host->answers, std::vector<bool>{false});
        // The next line can start only when the taps are free again after the miss, so the test
        // waits for that before dragging.
        ASSERT_TRUE(board.UntilFree());

        board.DragTo(DotOf(match, true, times[0]), DotOf(match, false, times[0]));
        ASSERT_TRUE(board.UntilFree());
        // The extra steps give a late answer time to arrive. Without them the size check could
        // pass just because the test looked too early.
        board.engine.Step(120);
        EXPECT_EQ(board.host->answers.size(), 1u) << path << ": one right line does not finish";
        EXPECT_EQ(match.rightLines, 1);

        // This line runs from the partner to its clock, the other way round from the first two, so
        // the direction of a line must not matter.
        board.DragTo(DotOf(match, false, times[1]), DotOf(match, true, times[1]));
        ASSERT_TRUE(board.UntilAnswers(2)) << path;
        EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true})) << path;
    }
}

TEST(ClockMatching, AWrongLineLiftedWhileTapsAreBlockedStillGoes) {
    const std::vector<ClockTime> times{ClockUtils::HourTime(5, false), ClockUtils::HourTime(11, false)};
    KanaCoreBoard board;
    const ClockPanelMatch& match = Show<ClockAnalog4CoreController>(board, "Work/Common/Clock/ClockAnalog4Core", times)->Match();
    const glm::vec2 from = DotOf(match, true, times[0]);
    const glm::vec2 wrong = DotOf(match, false, times[1]);
    // The drag is done by hand instead of with DragTo, because the lift has to come at a chosen
    // moment, after the taps are blocked.
    Platform::UITestInput::Press(KanaCoreBoard::Screen(from));
    board.engine.Step();
    // The pointer goes in sixths of the way and reaches the wrong dot exactly at k = 6. The engine
    // steps after every move, so each position is seen before the next one replaces it.
    for (int k = 1; k <= 6; ++k) {
        Platform::UITestInput::MoveTo(KanaCoreBoard::Screen(from + (wrong - from) * (static_cast<float>(k) / 6.0f)));
        board.engine.Step();
    }
    {
        // The lift comes while an answer routine still holds the taps.
        auto block = TapBlocker::Block("test");
        Platform::UITestInput::Release(KanaCoreBoard::Screen(wrong));
        // These steps run while the block is still held, so the lift is handled under it. The
        // block ends with the scope, and only then can the wait below see free taps.
        board.engine.Step(2);
    }
    ASSERT_TRUE(board.UntilFree());
    // The wrong line's panels shake their dots away for a moment.
    board.engine.Step(90);
    board.DragTo(DotOf(match, true, times[1]), DotOf(match, false, times[1]));
    ASSERT_TRUE(board.UntilFree());
    // A count of 1 shows two things: the wrong line was not counted, and the lift under the block
    // did not leave the old line hanging in the way of a new one.
    EXPECT_EQ(match.rightLines, 1) << "a new line starts after the lift";
}

TEST(ClockMatching, TextPanelsShowThePlainTextAndOneTimeIsRefused) {
    KanaCoreBoard board;
    auto* core = Show<ClockAnalog4CoreController>(board, "Work/Common/Clock/ClockAnalog4Core", {ClockUtils::MinuteTime({4}, 15), ClockUtils::MinuteTime({9}, 40)});
    std::vector<std::string> texts;
    for (const auto& panel : core->m_textClockPanels) texts.push_back(panel->NameText()->text());
    // The order of the text panels is not part of the check, so the texts are sorted before they
    // are compared.
    std::sort(texts.begin(), texts.end());
    // The minute counter changes its reading with the number: 15 takes ふん and 40 takes ぷん.
    EXPECT_EQ(texts, (std::vector<std::string>{"4じ15ふん", "9じ40ぷん"}));

    auto* again = board.Place<ClockAnalog4CoreController>("Work/Common/Clock/ClockAnalog4Core");
    auto one = again->SetupAsync(board.SetupData(), {ClockUtils::HourTime(2, false)});
    // The setup is first run to its end and its result read separately, so the exception comes out
    // inside EXPECT_THROW.
    ASSERT_TRUE(board.Finish(one));
    EXPECT_THROW(one.GetResult(), Platform::InvalidOperationException);
}

TEST(ClockMatching, ShotsOfBothScreensAfterTheFirstRightLine) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    const std::vector<ClockTime> times{ClockUtils::MinuteTime({2}, 25), ClockUtils::MinuteTime({10}, 50)};
    for (const auto& [path, shot] : std::vector<std::pair<const char*, const char*>>{{"Work/Common/Clock/ClockAnalog4Core", "clock_match_texts.png"},
                                                                                     {"Work/Common/Clock/ClockDigital4Core", "clock_match_digital.png"}}) {
        KanaCoreBoard board;
        const ClockPanelMatch& match = std::string(path).find("Analog") != std::string::npos
                                           ? Show<ClockAnalog4CoreController>(board, path, times)->Match()
                                           : Show<ClockDigital4CoreController>(board, path, times)->Match();
        board.DragTo(DotOf(match, true, times[0]), DotOf(match, false, times[0]));
        // A few steps pass between the drag and the picture, so the shot shows the screen after
        // the line was drawn.
        board.engine.Step(20);
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / shot).string());
        for (Platform::Component* panel : match.panels) {
            // Each panel's middle must lie between 200 and 1720 on the 1920 wide screen, which
            // leaves 200 on either side for the panel's own width.
            const glm::vec2 at = KanaCoreBoard::Screen(KanaCoreBoard::At(panel->GetNode()));
            EXPECT_GT(at.x - 200, 0) << path;
            EXPECT_LT(at.x + 200, 1920) << path;
        }
    }
}

}  // namespace
}  // namespace MyProject
