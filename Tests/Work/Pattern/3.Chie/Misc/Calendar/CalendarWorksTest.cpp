// The calendar works: the page's weekdays, the checks on the rows, the shipped rows, and the three screens
// on their shipped templates (wrong and right taps through the event system). The shot test renders
// works 2 and 3 headless at 960 x 540 over the full 19.2 x 10.8 view; the frames go to
// $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingCalendarMaster/Master/Generated/Scripts/Runtime/CalendarMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Tests/Work/Pattern/3.Chie/Misc/Calendar/CalendarFinders.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Calendar/CalendarControllers.h"

namespace {

using namespace MyProject;

// Days are walked upwards from 1 to kDays, so the result is in ascending order and can be compared
// with a written-out list.
std::vector<int> DatesOn(DayOfWeekType weekday) {
    std::vector<int> out;
    for (int d = 1; d <= Calendar::kDays; ++d)
        if (Calendar::WeekdayOf(d) == weekday) out.push_back(d);
    return out;
}

// With day 1 on a Thursday the rest follows by sevens: day 4 is three days on, a Sunday, and day
// 31 is 30 = 4 * 7 + 2 days on, a Saturday. The weekdays of days 29 to 31 occur five times, the
// others four, which is why the Wednesday list ends at 28.
TEST(CalendarPage, ThePageStartsOnAThursday) {
    EXPECT_EQ(Calendar::WeekdayOf(1), DayOfWeekType::THURSDAY);
    EXPECT_EQ(Calendar::WeekdayOf(3), DayOfWeekType::SATURDAY);
    EXPECT_EQ(Calendar::WeekdayOf(4), DayOfWeekType::SUNDAY);
    EXPECT_EQ(Calendar::WeekdayOf(31), DayOfWeekType::SATURDAY);
    EXPECT_EQ(DatesOn(DayOfWeekType::THURSDAY), (std::vector<int>{1, 8, 15, 22, 29}));
    EXPECT_EQ(DatesOn(DayOfWeekType::SATURDAY), (std::vector<int>{3, 10, 17, 24, 31}));
    EXPECT_EQ(DatesOn(DayOfWeekType::WEDNESDAY), (std::vector<int>{7, 14, 21, 28}));
}

// One reading row for each date, "r1", "r2" and so on. The date given as missing is left out; the
// default 0 is no date, so nothing is skipped.
std::vector<WorkCalendarDayMaster> Days(int missing = 0) {
    std::vector<WorkCalendarDayMaster> rows;
    for (int d = 1; d <= Calendar::kDays; ++d)
        if (d != missing) rows.emplace_back(d, "r" + std::to_string(d), "v");
    return rows;
}

// The two accepted rows come first, so that a refusal below can be put down to what its case
// spoils and not to a Check that refuses everything. The last two arguments say whether the task
// asks by weekday and whether it offers readings to choose from.
TEST(CalendarRows, RowsThatLeaveATaskWithoutAnAnswerAreRefused) {
    using T = WorkCalendar1Master;
    const std::vector<DayOfWeekType> none;
    EXPECT_NO_THROW(Calendar::Check("t", T(1, {2}, {1, 3}, none), Days(), false, true));
    EXPECT_NO_THROW(Calendar::Check("t", T(1, {}, {}, {DayOfWeekType::MONDAY}), Days(), true, false));
    struct Case {
        const char* label;
        T task;
        int missingDay;
        bool weekdays, choices;
    };
    // Day 17 is not the asked date, yet its missing reading is refused, so the whole page needs
    // readings. The same empty task is refused both when a date and when a weekday is wanted. In
    // the last case the wrong readings are 2 and 3, but 2 is the asked date, which leaves only 3
    // as a wrong choice.
    const Case cases[] = {
        {"a date without its reading", T(1, {2}, {}, none), 17, false, false},
        {"a date off the page", T(1, {32}, {}, none), 0, false, false},
        {"no date to ask", T(1, {}, {}, none), 0, false, false},
        {"no weekday to ask", T(1, {}, {}, none), 0, true, false},
        {"a weekday that is none", T(1, {}, {}, {DayOfWeekType::NONE}), 0, true, false},
        {"one wrong reading besides the asked date", T(1, {2}, {2, 3}, none), 0, false, true},
    };
    for (const Case& c : cases)
        EXPECT_THROW(Calendar::Check("t", c.task, Days(c.missingDay), c.weekdays, c.choices), Platform::InvalidOperationException) << c.label;
}

TEST(CalendarContent, EveryShippedTaskLoadsAsItsWorkReadsIt) {
    AdditionCoreTest::Board b;
    // All three works read the same day table. Only work 2 is loaded by weekday and only work 3
    // with readings to choose from.
    for (int task = 1; task <= 50; ++task) {
        EXPECT_NO_THROW(Calendar::Load("Master/work_calendar_1", "Master/work_calendar_day", task, false, false)) << task;
        EXPECT_NO_THROW(Calendar::Load("Master/work_calendar_2", "Master/work_calendar_day", task, true, false)) << task;
        EXPECT_NO_THROW(Calendar::Load("Master/work_calendar_3", "Master/work_calendar_day", task, false, true)) << task;
    }
}

// --- the screens ------------------------------------------------------------------------------------------

// The screen set up, the host's play-in still to come.
template <class Controller>
void SetUpTaskBeforePlayIn(AdditionCoreTest::Board& b, int work, int taskId) {
    // Static, so the rows are built once for each controller type and reused by later calls. The
    // list is indexed by work - 1, so work must be 1, 2 or 3.
    static const TestSupport::ShippedWorkRow rows[] = {TestSupport::ShippedWorkRow("calendar_1_1"), TestSupport::ShippedWorkRow("calendar_2_1"),
                                                       TestSupport::ShippedWorkRow("calendar_3_1")};
    const TestSupport::ShippedWorkRow& row = rows[work - 1];
    auto* screen = b.Make<Controller>(row.Row().Kind().templatePath);
    if (!screen) throw std::runtime_error("no calendar screen");
    // Missions hold five tasks each: task 1 gives 0 / 5 + 1 = mission 1, task 46 gives 45 / 5 + 1
    // = mission 10.
    auto setup = screen->SetupAsync(row.Attach(WorkMixPatternSetupData(&b.host, WorkId("calendar_" + std::to_string(work)),
                                                                       MissionNumber((taskId - 1) / 5 + 1), taskId, 2, false, false)));
    // A failed ASSERT returns from this helper only; the calling test runs on.
    ASSERT_TRUE(b.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000)) << "the setup never ended";
    setup.GetResult();
}

// The start for tests that tap: the setup has to be finished before the play-in is run.
template <class Controller>
void SetUpTask(AdditionCoreTest::Board& b, int work, int taskId) {
    SetUpTaskBeforePlayIn<Controller>(b, work, taskId);
    b.PlayIn();
}

// The title is read when the finder calls this, not when the finder is made. The board is held by
// reference and must outlive the finder.
CalendarFinders::Title TitleOf(AdditionCoreTest::Board& b) {
    return [&b] { return b.host.title.text; };
}

TEST(CalendarScreens, TheNamedDateIsAskedInDigitsWithItsReadingAndOnlyItCloses) {
    AdditionCoreTest::Board b;
    SetUpTask<Calendar1Controller>(b, 1, 46);
    EXPECT_NE(b.host.title.text.find(" にち</style>（<style=em>"), std::string::npos) << b.host.title.text;
    EXPECT_EQ(b.host.title.voiceFileNames.at(1), TestSupport::ShippedWorkRow("calendar_1_1").Row().Title().voices.at(1)) << "the reading, then the row's own";
    const auto finder = CalendarFinders::NamedDate(TitleOf(b));
    b.Tap(finder.wrong(b.root));
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false}));
    // The closing tap goes straight to the input, then frames run until the second answer arrives,
    // at most 600 of them. If it never arrives, the comparison below fails.
    Platform::UITestInput::Tap(finder.right(b.root));
    b.engine.RunUntil([&] { return b.host.answers.size() == 2; }, 60 * 10);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
}

// The first date is tapped twice so that counting taps would close the task too early. With four
// dates the taps before the last one are d0, d0, d1, d2: four taps but only three dates found.
TEST(CalendarScreens, AWeekdayClosesOnlyWithItsLastDateAndADateTappedTwiceCountsOnce) {
    AdditionCoreTest::Board b;
    SetUpTask<Calendar2Controller>(b, 2, 1);
    const std::vector<int> dates = CalendarFinders::DatesOfAskedWeekday(b.root, b.host.title.text);
    ASSERT_GE(dates.size(), 4u) << b.host.title.text;
    auto button = [&](int date) {
        for (Platform::Node* n : CalendarFinders::DateButtons(b.root))
            if (CalendarFinders::DateOf(n) == date) return n;
        // The cast gives both returns the type Node*; a plain nullptr would make the lambda's
        // return type ambiguous. A date with no button gives null.
        return static_cast<Platform::Node*>(nullptr);
    };
    // The date after the first one, with 31 wrapping to 1. Neighbouring dates never share a
    // weekday, and neither do 31 (Saturday) and 1 (Thursday).
    b.Tap(button(dates[0] % 31 + 1));
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false})) << "another weekday's date";
    b.Tap(button(dates[0]));
    b.Tap(button(dates[0]));
    // Stops one short of the end: with four dates only indexes 1 and 2 are tapped, and the last is
    // kept back.
    for (size_t i = 1; i + 1 < dates.size(); ++i) b.Tap(button(dates[i]));
    // Two seconds give a too early right answer time to show up before the check.
    b.Seconds(2.0f);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false})) << "one date is still to find";
    Platform::UITestInput::Tap(button(dates.back()));
    b.engine.RunUntil([&] { return b.host.answers.size() == 2; }, 60 * 10);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
}

TEST(CalendarScreens, TheFramedDatesReadingIsAmongThreeAndTheFramedDateTurnsRed) {
    AdditionCoreTest::Board b;
    SetUpTask<Calendar3Controller>(b, 3, 46);
    const auto finder = CalendarFinders::FramedDateReading();
    ASSERT_EQ(AdditionCoreTest::Shown<ClickableCharacterText>(b.root).size(), 3u);
    // Starts on some date button, so that if no date has a frame the assertion below fails instead
    // of following a null pointer.
    Platform::Node* framed = b.root->Find("Page")->GetComponentInChildren<DayButton>()->GetNode();
    for (Platform::Node* n : CalendarFinders::DateButtons(b.root))
        if (n->Find("Cursor")) framed = n;
    ASSERT_NE(framed->Find("Cursor"), nullptr) << "the red frame sits on a date";
    // A copy taken before any tap, to compare with the colour after the right answer.
    const Platform::Color before = framed->Find("Text")->GetComponent<Platform::TextBase>()->color();
    b.Tap(finder.wrong(b.root));
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false}));
    Platform::UITestInput::Tap(finder.right(b.root));
    b.engine.RunUntil([&] { return b.host.answers.size() == 2; }, 60 * 10);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    EXPECT_NE(framed->Find("Text")->GetComponent<Platform::TextBase>()->color(), before) << "the framed date is marked";
}

// The readings stand with the page from the start: they do not pop in after the host's play-in.
TEST(CalendarScreens, TheReadingsStandWithThePage) {
    AdditionCoreTest::Board b;
    // Stopping before the play-in matters: once it has run, readings that popped in could have
    // reached full size too, and the check would not tell the difference.
    SetUpTaskBeforePlayIn<Calendar3Controller>(b, 3, 46);
    const auto readings = AdditionCoreTest::Shown<ClickableCharacterText>(b.root);
    ASSERT_EQ(readings.size(), 3u);
    for (auto* reading : readings) EXPECT_EQ(reading->GetNode()->LocalScale().x, 1.0f);
}

class CalendarShot : public AdditionCoreTest::CoreShot {
protected:
    // The frame is written before the checks, so it is there to look at even when one of them
    // fails. EXPECT lets every date be reported, not just the first that is out.
    void ExpectOnScreen(int work) {
        board->Seconds(1.0f);
        Write("Calendar" + std::to_string(work) + ".png");
        for (Platform::Node* n : CalendarFinders::DateButtons(board->root)) {
            // The view reaches 9.6 to each side and 5.4 up and down. A date is allowed 0.75
            // sideways and 0.6 vertically around its centre: x = 8.8 passes with 9.55, x = 8.9
            // fails with 9.65. The top limit is 3.6, not 5.4, which keeps 1.8 units for the
            // header.
            const glm::vec3 at = n->Position();
            EXPECT_LT(std::abs(at.x) + 0.75f, 9.6f) << "work " << work;
            EXPECT_LT(at.y + 0.6f, 3.6f) << "work " << work << ": a date under the header";
            EXPECT_GT(at.y - 0.6f, -5.4f) << "work " << work << ": a date off the bottom";
        }
    }
};

TEST_F(CalendarShot, TheWeekdayPageStandsInsideTheView) {
    SetUpTask<Calendar2Controller>(MakeBoard(), 2, 1);
    ExpectOnScreen(2);
}

TEST_F(CalendarShot, TheFramedPageAndItsReadingsStandInsideTheView) {
    SetUpTask<Calendar3Controller>(MakeBoard(), 3, 46);
    ExpectOnScreen(3);
    // A reading is allowed 2.5 units to the right of its centre, so the centre must stay left of x
    // = 7.1.
    for (auto* button : AdditionCoreTest::Shown<ClickableCharacterText>(board->root))
        EXPECT_LT(button->GetNode()->Position().x + 2.5f, 9.6f) << "a reading reaches past the side";
}

}  // namespace
