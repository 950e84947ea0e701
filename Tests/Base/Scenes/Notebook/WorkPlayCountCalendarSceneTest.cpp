// The play-count calendar: its month arithmetic, and the scene file over day counts seeded in the store.
#include <gtest/gtest.h>
#include <chrono>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/Notebook/WorkPlayCountCalendarScene/Scripts/DayOfWeekExtensionMethods.h"
#include "Base/Scenes/Notebook/WorkPlayCountCalendarScene/Scripts/WorkPlayCountCalendarScene.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/WorkPlayCountClock.h"
#include "Base/Scripts/UserData/Interface/IPlayer.h"
#include "Base/Scripts/UserData/Interface/WorkPlayCountCreator.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorUtils.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scenes/Notebook/WorkPlayCountCalendarSteps.h"
#include "Tests/Base/Scenes/Parent/AppSceneTestSupport.h"
#include "Tests/Base/Scripts/UserData/UserDataTestSupport.h"

namespace MyProject {
namespace {

using AppSceneTest::App;
using UserDataTest::Done;
using namespace WorkPlayCountCalendar;

// Checks the month arithmetic on plain values first, then pages through the calendar scene with
// plays seeded in the store. The scene tests share a fixture that pins the clock to May 2026
// before signing in, adds day counts through the same call that finished works use, and puts the
// real clock back afterwards. Open loads the scene, and the helpers read its heading, cells and
// bars from the node tree. Weekdays count from Sunday as 0, and a month's first weekday plus its
// length decides whether it needs a sixth row.
TEST(CalendarMonth, LengthsLeapYearsAndTheFirstWeekday) {
    struct Case {
        int year, month, days, firstDayOfWeek;
        bool sixRows;
    };
    // 2000 and 1900 cover the century rule: a year divisible by 100 is a leap year only if 400
    // divides it too, so February has 29 days in 2000 and 28 in 1900.
    for (const Case& c : {Case{2024, 2, 29, 4, false}, Case{2023, 2, 28, 3, false}, Case{2000, 2, 29, 2, false}, Case{1900, 2, 28, 4, false},
                          Case{2015, 2, 28, 0, false},  // a February of exactly four weeks
                          Case{2024, 6, 30, 6, true},   // a Saturday start with 30 days
                          Case{2026, 8, 31, 6, true},   // a Saturday start with 31 days
                          Case{2024, 3, 31, 5, true},   // a Friday start with 31 days
                          Case{2024, 11, 30, 5, false}, // a Friday start with 30 days fits five weeks
                          Case{2024, 4, 30, 1, false}, Case{2025, 12, 31, 1, false}}) {
        const CalendarMonth month = CalendarMonth::Of(c.year, c.month);
        EXPECT_EQ(month.Days, c.days) << c.year << "-" << c.month;
        EXPECT_EQ(month.FirstDayOfWeek, c.firstDayOfWeek) << c.year << "-" << c.month;
        // The five rows hold 35 cells. A Friday start with 30 days fills 5 + 30 = 35 and fits;
        // with 31 days it is 36 and needs the sixth row.
        EXPECT_EQ(month.NeedsSixRows(), c.sixRows) << c.year << "-" << c.month;
    }
    // Counting Sundays and Saturdays is the same test as the days running past five weeks.
    for (int year = 1999; year <= 2031; ++year)
        for (int m = 1; m <= 12; ++m) {
            const CalendarMonth month = CalendarMonth::Of(year, m);
            EXPECT_EQ(month.NeedsSixRows(), month.FirstDayOfWeek + month.Days > 35) << year << "-" << m;
        }
}

TEST(CalendarMonth, WeekdayColoursAndBlanks) {
    struct Case {
        int dayOfWeek, startDay;
        const char* color;
    };
    // Numbers outside 0 to 6 are covered as well: 7 and -1 fall back to start day 0, but get the
    // ordinary weekday colour and not Sunday's red.
    for (const Case& c : {Case{0, 0, "#F75E50"}, Case{1, 1, "#966C57"}, Case{5, 5, "#966C57"}, Case{6, 6, "#2193A6"}, Case{7, 0, "#966C57"}, Case{-1, 0, "#966C57"}}) {
        EXPECT_EQ(DayOfWeekExtensionMethods::GetStartDay(c.dayOfWeek), c.startDay) << c.dayOfWeek;
        EXPECT_EQ(DayOfWeekExtensionMethods::GetColor(c.dayOfWeek), Sorvel::ColorUtils::FromRGB(c.color)) << c.dayOfWeek;
    }
}

TEST(CalendarMonth, MonthsRunFromTheOldestCountToTheLaterOfNowAndTheNewest) {
    // The dates are out of order on purpose: the oldest is in the middle, so taking the first
    // entry as the start would fail.
    const std::vector<WorkPlayCountData> counts{{"2026-04-10", 2}, {"2026-01-05", 1}, {"2026-04-12", 3}};
    // The newest count is in April and now is May, so the range ends in May. February and March
    // have no counts but are still listed, leaving no gap to page over.
    const std::vector<YearMonthData> months = WorkPlayCountCalendarScene::MonthsOf(counts, {2026, 5});
    EXPECT_EQ(months, (std::vector<YearMonthData>{{2026, 1}, {2026, 2}, {2026, 3}, {2026, 4}, {2026, 5}}));
    // Without counts the range is the current month alone, never empty, so the scene has a month
    // to open on.
    EXPECT_EQ(WorkPlayCountCalendarScene::MonthsOf({}, {2025, 12}), std::vector<YearMonthData>{YearMonthData(2025, 12)});
    // Now is November 2025 but a count lies in January 2026; the range has to reach it.
    EXPECT_EQ(WorkPlayCountCalendarScene::MonthsOf({{"2026-01-31", 1}}, {2025, 11}).back(), YearMonthData(2026, 1)) << "a count past today";
}

// A child with plays in January and April, the device's clock in May.
class WorkPlayCountCalendarSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Noon UTC on the 15th falls in May in every time zone, so the current month does not
        // depend on the machine.
        WorkPlayCountClock::SetNowForTests([] { return std::chrono::sys_days{std::chrono::year{2026} / 5 / 15} + std::chrono::hours{12}; });
        app.layer->SignIn();
        childId = app.layer->AddChild("はな");
        for (const auto& [date, count] : std::vector<std::pair<std::string, int>>{{"2026-01-05", 3}, {"2026-04-10", 7}, {"2026-04-12", 2}, {"2026-04-20", 7}}) {
            // Each finished work adds one to its day, as the works do.
            auto day = WorkPlayCountCreator::Create();
            // The count is reached by repeated updates, not set directly: 7 for 10 April means
            // seven calls. A failure here ends SetUp, and the test body is then not run.
            for (int i = 0; i < count; ++i) ASSERT_TRUE(Done(app.layer->Child(childId)->UpdateWorkPlayCount(date, day)));
        }
        app.UseSceneFile("WorkPlayCountCalendarScene");
    }
    // The replaced clock is shared by the whole process, so it is reset here or later tests would
    // still see May 2026. TearDown also runs when SetUp fails.
    void TearDown() override { WorkPlayCountClock::SetNowForTests(nullptr); }
    void Open(bool withBack = true) {
        // No counts are handed to the scene here; what it shows comes from the days seeded in
        // SetUp.
        WorkPlayCountCalendarScene::Load(
            std::make_shared<WorkPlayCountCalendarSceneData>(nullptr, nullptr, withBack ? std::function<void()>([this] { ++backs; }) : nullptr));
        ASSERT_TRUE(app.StepUntil([&] { return app.Find("WorkPlayCountCalendarScene") != nullptr; }));
        app.Step(60);
        scene = app.Find("WorkPlayCountCalendarScene")->GetComponent<WorkPlayCountCalendarScene>();
        ASSERT_NE(scene, nullptr);
    }
    Calendar* TheCalendar() { return app.Find("Canvas/Calendar")->GetComponent<Calendar>(); }
    BarChart* TheBarChart() { return app.Find("Canvas/BarChart")->GetComponent<BarChart>(); }
    std::vector<std::string> Days() { return Testing::ShownDays(app); }
    // Gives the number of blank cells before the 1st, which is the month's first weekday with
    // Sunday as 0. It returns -1 when no cell is shown.
    int FirstShownCell() {
        const auto& cells = TheCalendar()->Elements();
        for (size_t k = 0; k < cells.size(); ++k)
            if (cells[k].Get()->IsShown()) return static_cast<int>(k);
        return -1;
    }
    // Joins the two texts as shown, without padding: April 2026 reads 2026/4.
    std::string Heading() {
        return app.Find("Canvas/YearMonth/Year")->GetComponent<Platform::Text>()->text() + "/" +
               app.Find("Canvas/YearMonth/Month")->GetComponent<Platform::Text>()->text();
    }

    App app;
    std::string childId;
    // Belongs to the loaded scene and is set by Open.
    WorkPlayCountCalendarScene* scene = nullptr;
    int backs = 0;
};

TEST_F(WorkPlayCountCalendarSceneTest, OpensOnTheCurrentMonthAndPagesBackThroughEmptyMonthsToTheFirstPlay) {
    Open();
    // January to May 2026, although only January and April have plays.
    ASSERT_EQ(scene->YearMonthDatas().size(), 5u);
    EXPECT_EQ(Heading(), "2026/5");
    // The current month is the last one here, so there is nothing to go forward to.
    EXPECT_FALSE(app.Shown("Canvas/NextButton"));
    EXPECT_TRUE(app.Shown("Canvas/PrevButton"));
    EXPECT_EQ(Days().size(), 31u);
    EXPECT_EQ(FirstShownCell(), 5) << "1 May 2026 is a Friday";
    // The calendar shrinks when a sixth row is needed: 5 blanks + 31 days = 36 cells, one more
    // than five rows hold.
    EXPECT_FLOAT_EQ(TheCalendar()->Scale(), 0.85f) << "a Friday start with 31 days takes six weeks";

    app.Tap("Canvas/PrevButton");
    EXPECT_EQ(Heading(), "2026/4");
    const std::vector<std::string> april = Days();
    ASSERT_EQ(april.size(), 30u);
    // Hidden blanks are left out of Days, so the index is the day minus 1: april[9] is the 10th
    // with its 7 plays.
    EXPECT_EQ(april[9], "10:7");
    EXPECT_EQ(april[11], "12:2");
    EXPECT_EQ(april[10], "11") << "a day without plays has no badge";
    EXPECT_EQ(FirstShownCell(), 3) << "1 April 2026 is a Wednesday";
    // 3 blanks + 30 days = 33 cells fit five rows, so the full size has to come back after May's
    // smaller one.
    EXPECT_FLOAT_EQ(TheCalendar()->Scale(), 1.0f);

    app.Tap("Canvas/PrevButton");
    app.Tap("Canvas/PrevButton");
    EXPECT_EQ(Heading(), "2026/2");
    // A badge is joined to its day by a colon, so finding none means February shows no counts.
    for (const std::string& day : Days()) EXPECT_EQ(day.find(':'), std::string::npos) << day;
    app.Tap("Canvas/PrevButton");
    EXPECT_EQ(Heading(), "2026/1");
    EXPECT_EQ(Days()[4], "5:3");
    EXPECT_FALSE(app.Shown("Canvas/PrevButton")) << "the oldest month";

    // Goes straight from the oldest month to the current one, index 4 of the five, without paging
    // through those between.
    app.Tap("Canvas/TodayButton");
    EXPECT_EQ(Heading(), "2026/5");
    EXPECT_EQ(scene->SelectedIndex(), 4);
}

TEST_F(WorkPlayCountCalendarSceneTest, TheBarChartCarriesOnlyTheFirstHighestDaysCount) {
    Open();
    app.Tap("Canvas/PrevButton");
    // Switching the view keeps the month: the bars are April's, the month paged to before the tap.
    app.Tap("Canvas/BarGraphButton");
    ASSERT_TRUE(scene->IsBarChart());
    EXPECT_FALSE(app.Shown("Canvas/Calendar"));
    ASSERT_TRUE(app.Shown("Canvas/BarChart"));
    const auto& bars = TheBarChart()->Elements();
    ASSERT_EQ(bars.size(), 30u);
    // Heights are compared as shares of the bar's own full height, so the test does not depend on
    // the chart's size.
    const float full = bars[0].Get()->FullHeight();
    // The scale is the month's own highest count. April's is 7, so 7 fills the bar; the summary's
    // charts, with their floor of 10, would give 0.7.
    EXPECT_FLOAT_EQ(bars[9].Get()->BarHeight(), full);
    // The 20th also has 7 plays and stands as high as the 10th, but carries no number, as checked
    // in the loop below.
    EXPECT_FLOAT_EQ(bars[19].Get()->BarHeight(), full);
    EXPECT_FLOAT_EQ(bars[11].Get()->BarHeight(), full * 2.0f / 7.0f);
    EXPECT_FLOAT_EQ(bars[0].Get()->BarHeight(), 0.0f);
    for (size_t d = 0; d < bars.size(); ++d) {
        EXPECT_EQ(bars[d].Get()->CountText(), d == 9 ? "7" : "") << "day " << d + 1 << ": of two highest days the earlier one";
        // Day labels appear on every second bar, starting with the 1st: index 0, 2, 4 are days 1,
        // 3, 5.
        EXPECT_EQ(bars[d].Get()->IsDayShown(), d % 2 == 0) << "day " << d + 1;
    }
    // A tap on the view already shown changes nothing; the calendar comes back with its own button.
    app.Tap("Canvas/BarGraphButton");
    EXPECT_TRUE(scene->IsBarChart());
    // Paging keeps the bar view. March's highest count is 0, so its bars have to be flat and carry
    // no number.
    app.Tap("Canvas/PrevButton");
    for (const auto& bar : TheBarChart()->Elements()) {
        EXPECT_FLOAT_EQ(bar.Get()->BarHeight(), 0.0f) << "March has no plays";
        EXPECT_EQ(bar.Get()->CountText(), "");
    }
    app.Tap("Canvas/CalendarButton");
    EXPECT_FALSE(scene->IsBarChart());
    EXPECT_TRUE(app.Shown("Canvas/Calendar"));
    EXPECT_FLOAT_EQ(TheCalendar()->Scale(), 1.0f) << "March 2026 starts on a Sunday: 31 days fit five weeks";
}

TEST_F(WorkPlayCountCalendarSceneTest, BackRunsTheRecordsBackElseOpensTheDetailPage) {
    Open();
    app.Tap("Canvas/BackButton");
    EXPECT_EQ(backs, 1);
    // The scene is opened again without a callback, so the same button now leads to the child's
    // detail page.
    Open(false);
    app.Tap("Canvas/BackButton");
    ASSERT_TRUE(app.StepUntil([&] { return !app.playerDetailRecords.empty(); }));
    ASSERT_NE(app.playerDetailRecords.back()->PlayerData, nullptr);
    EXPECT_EQ(app.playerDetailRecords.back()->PlayerData->PlayerId(), childId);
}

// MYPROJECT_SETUP_SHOTS=<folder> keeps the pictures.
TEST_F(WorkPlayCountCalendarSceneTest, Screenshots) {
    Open();
    // April is pictured because it has seeded plays; the month the scene opens on has none.
    app.Tap("Canvas/PrevButton");
    app.Step(10);
    Platform::Image calendar = app.window->Device().ReadBackBuffer();
    EXPECT_EQ(calendar.width, 1920);
    calendar.WritePng((TestSupport::ShotFolder("MYPROJECT_SETUP_SHOTS") / "work-play-count-calendar.png").string());
    app.Tap("Canvas/BarGraphButton");
    app.Step(10);
    app.window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_SETUP_SHOTS") / "work-play-count-graph.png").string());
}

}  // namespace
}  // namespace MyProject
