// The set-the-clock core: where the hands start, how a finger on the dial moves them across twelve,
// when the time counts as reached, and the whole screen turned through the event system.
#include <cmath>
#include <memory>
#include <set>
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
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockHand1Core/ClockHand1CoreController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using Strings = std::vector<std::string>;

// Builds a dial in the middle of its movement with its three fields in agreement. At(3, 58) has
// hour 3, previous minute 58 and 3 * 60 + 58 = 238 total minutes; a dial whose total did not match
// would make the later checks meaningless.
ClockHandDial At(int hour, float minute) {
    ClockHandDial dial;
    dial.hour = hour;
    dial.prevMinute = minute;
    dial.totalMinutes = static_cast<float>(hour * 60) + minute;
    return dial;
}

// Start() may give another hour on each call, so the hours of 200 calls are gathered in a set and
// compared as a whole. If the four hours of the widest window are drawn evenly, the chance of
// missing one is below 1e-24, so the test does not fail by bad luck.
std::set<int> StartHours(const ClockMaster& right, int range) {
    std::set<int> hours;
    for (int i = 0; i < 200; ++i) {
        const ClockHandDial dial = ClockHandDial::Start(right, range);
        EXPECT_EQ(dial.prevMinute, static_cast<float>(right.Minute())) << "the minute hand starts on the right minute";
        // The total must follow the drawn hour, not the right one: a start at 4 for the time 6:25
        // gives 4 * 60 + 25 = 265.
        EXPECT_EQ(dial.totalMinutes, static_cast<float>(dial.hour * 60 + right.Minute()));
        hours.insert(dial.hour);
    }
    return hours;
}

TEST(ClockHandDial, TheHandsStartAtAnotherHourOfTheWindow) {
    const struct {
        int hour;
        int minute;
        // The number of hours in the window, counted from hour - range / 2 upwards, with the right
        // hour left out. Range 5 around 6 covers 4 to 8 and leaves 4, 5, 7 and 8; range 4 around 1
        // covers -1 to 2, so an even window reaches one hour further back than forward.
        int range;
        std::set<int> starts;
    } cases[] = {
        {3, 0, 3, {2, 4}},
        {1, 0, 4, {11, 12, 2}},  // -1 and 0 are raised by twelve
        {12, 0, 3, {11, 1}},     // 13 reads as one o'clock
        {6, 25, 5, {4, 5, 7, 8}},
        {3, 0, 1, {0}},  // no other hour: the counter stays at 0
        {3, 0, 0, {0}},
    };
    for (const auto& c : cases) {
        const ClockMaster right = ClockMaster::CreateByMinute(c.hour, c.minute);
        EXPECT_EQ(StartHours(right, c.range), c.starts) << c.hour << " range " << c.range;
    }
    const ClockMaster three = ClockMaster::CreateByMinute(3, 0);
    // No range is a case of its own, not a window of some default size: the counter is 0 without a
    // draw, so a single call is enough to check it.
    const ClockHandDial twelve = ClockHandDial::Start(three, std::nullopt);
    EXPECT_EQ(twelve.hour, 0);
    EXPECT_EQ(twelve.totalMinutes, 0.0f);
    // A negative range is refused by the call itself, unlike the ranges 0 and 1, which are
    // accepted and leave the counter at 0.
    EXPECT_THROW(ClockHandDial::Start(three, -1), Platform::ArgumentOutOfRangeException);
}

TEST(ClockHandDial, AJumpOfMoreThanHalfTheDialCrossesTwelve) {
    const struct {
        ClockHandDial from;
        std::vector<float> moves;
        int hour;
        int minute;
    } cases[] = {
        {At(3, 58), {59.5f, 0.2f}, 4, 0},
        {At(3, 58), {59.5f, 0.2f, 1.5f}, 4, 1},
        {At(3, 58), {59.5f, 0.2f, 59.9f}, 3, 59},  // and back again
        {At(3, 10), {45.0f}, 2, 45},               // the short way back across twelve
        {At(3, 10), {40.0f}, 3, 40},               // exactly half the dial changes nothing
        {At(3, 10), {40.5f}, 2, 40},
        {At(3, 59), {60.0f}, 4, 0},  // the top of the dial is minute 0
    };
    for (const auto& c : cases) {
        ClockHandDial dial = c.from;
        // The moves are applied in order to one dial, since the meaning of a minute depends on the
        // one before it. Moving from 58 to 59.9 directly would cross nothing, while the same 59.9
        // after 0.2 goes back an hour.
        for (float minute : c.moves) dial.MoveTo(minute);
        EXPECT_EQ(dial.ShownHour(), c.hour) << c.from.hour << ":" << c.from.prevMinute << " moves " << c.moves.size();
        EXPECT_EQ(dial.ShownMinute(), c.minute) << c.from.hour << ":" << c.from.prevMinute;
        // The total has to stay in step with the hour and the exact minute, fractions included,
        // whichever way twelve was crossed.
        EXPECT_EQ(dial.totalMinutes, static_cast<float>(dial.hour * 60) + dial.prevMinute);
    }

    // One round has the steps 20, 40, 59 and 0.5. The first three are rises of at most 20 minutes,
    // and only the drop from 59 to 0.5 is over half the dial, so a round adds exactly one hour.
    ClockHandDial fromTwelve = ClockHandDial::Start(ClockMaster::CreateByMinute(1, 0), std::nullopt);
    for (int turn = 0; turn < 13; ++turn)
        for (float minute : {20.0f, 40.0f, 59.0f, 0.5f}) fromTwelve.MoveTo(minute);
    // The counter itself runs on past twelve, and only the shown hour wraps, so 13 reads as 1.
    // Code that compares hours has to use the shown one, as Shows() is expected to do below.
    EXPECT_EQ(fromTwelve.hour, 13);
    EXPECT_EQ(fromTwelve.ShownHour(), 1);
    EXPECT_TRUE(fromTwelve.Shows(ClockMaster::CreateByMinute(1, 0)));
}

TEST(ClockHandDial, TheTimeCountsFromItsMarkToJustUnderAMinutePast) {
    const ClockMaster halfFour = *ClockUtils::HourTime(4, true);
    // The span is closed at the mark and open at its end: 30.0 counts and 31.0 no longer does. The
    // upper bound lets a finger that stops a little past the mark still reach the time.
    for (const auto& [minute, shows] : std::vector<std::pair<float, bool>>{{29.9f, false}, {30.0f, true}, {30.99f, true}, {31.0f, false}}) {
        // A new dial for each minute, starting at 4:25. All the moves are then about five minutes
        // long, so the hour stays 4 and only the minute decides.
        ClockHandDial dial = At(4, 25);
        dial.MoveTo(minute);
        EXPECT_EQ(dial.Shows(halfFour), shows) << minute;
    }
    const struct {
        float dx, dy, minute;
    } points[] = {{0, 1, 0}, {1, 0, 15}, {0, -1, 30}, {-1, 0, 45}, {1, 1, 7.5f}};
    // The offsets are to the right and upwards, and minutes run clockwise from the top. The point
    // (1, 1) lies 45 degrees round, and 45 / 6 is 7.5 minutes; it is also further out than the
    // others, so the distance from the centre does not matter.
    for (const auto& p : points) EXPECT_NEAR(ClockHandDial::MinuteAt(p.dx, p.dy), p.minute, 1e-3) << p.dx << "," << p.dy;
}

struct SetTheClock : ::testing::Test {
    // The core takes its title from the work row of the hand-setting works.
    const TestSupport::ShippedWorkRow work{"clock_minute_hand_1_1"};
    // The range is passed through unchanged: a number draws a start near the right hour, and no
    // value starts the hands at twelve.
    ClockHand1CoreController* Setup(KanaCoreBoard& board, ClockTime time, std::optional<int> range) {
        auto* core = board.Place<ClockHand1CoreController>("Work/Common/Clock/ClockHand1Core");
        board.Await(core->SetupAsync(work.Attach(board.SetupData()), std::move(time), range));
        return core;
    }
    static std::string Reading(ClockHand1CoreController* core) { return core->m_timeText->text(); }
    static float MinuteHandAngle(ClockHand1CoreController* core) {
        // Adding two full turns before the remainder keeps angles down to -720 from giving a
        // negative result. A clockwise turn is negative, so a quarter past, at -90, is reported as
        // 270.
        return std::fmod(core->m_longHand->GetNode()->LocalEulerAngles().z + 720.0f, 360.0f);
    }
    // A finger around the dial from minute `from` to `to` (below from: anticlockwise), a minute a frame.
    static void Turn(KanaCoreBoard& board, ClockHand1CoreController* core, float from, float to) {
        const glm::vec2 centre = KanaCoreBoard::At(core->m_clock->GetNode());
        const auto point = [&](float minute) {
            // One minute is 6 degrees, turned into radians. Sine gives x and cosine gives y
            // because minute 0 points up and the minutes run clockwise, so minute 15 lies 2 units
            // to the right of the centre. Minutes below 0 or above 60 simply go on round the
            // circle.
            const float a = minute * 6.0f * 3.14159265f / 180.0f;
            return centre + 2.0f * glm::vec2(std::sin(a), std::cos(a));
        };
        const float step = to >= from ? 1.0f : -1.0f;
        std::vector<glm::vec2> path;
        // Starts one step after `from`, because the stroke takes its first point separately.
        // Multiplying by the step makes one condition serve both directions, and moves of a single
        // minute stay far below the half dial at which a move changes the hour by mistake.
        for (float m = from + step; step * (to - m) >= 0; m += step) path.push_back(point(m));
        board.Stroke(point(from), path);
    }
};

TEST_F(SetTheClock, TurningToTheTimeAnswersOnceAndLaterTouchesChangeNothing) {
    KanaCoreBoard board;
    // Range 3 around three o'clock leaves two possible starts, 2:15 and 4:15, so the test has to
    // be ready for both.
    ClockHand1CoreController* core = Setup(board, ClockUtils::MinuteTime({3}, 15), 3);
    EXPECT_EQ(core->m_targetText->text(), "「3じ15ふん」に  しよう");
    const WorkTitle unfilled = work.Title({{"time", "", ""}, {"minute", "", ""}});
    EXPECT_NE(board.host->title.text.find("「<style=em>3じ15ふん</style>」"), std::string::npos) << board.host->title.text;
    // The row's own voices around the time's hour and minute.
    Strings voices = unfilled.voices;
    ASSERT_EQ(voices.size(), 2u);
    // The row gives two voices, and the time is spoken between them: the row's first, the hour,
    // the minute, the row's second.
    voices.insert(voices.begin() + 1, {"clock/002_clock.ogg", "clock/026_clock.ogg"});
    EXPECT_EQ(board.host->title.voiceFileNames, voices);
    const std::string start = Reading(core);
    EXPECT_TRUE(start == "2:15" || start == "4:15") << start;
    EXPECT_NEAR(MinuteHandAngle(core), 360.0f - 90.0f, 1e-3);

    // Forward past twelve from two o'clock, back past it from four.
    if (start == "2:15") Turn(board, core, 15.5f, 75.5f);
    else Turn(board, core, 14.5f, -44.5f);
    // Both strokes end at the same place on the dial: 75.5 is 15.5 in the next hour and -44.5 is
    // 15.5 in the hour before. That is within the minute after the mark, so the time counts as
    // reached.
    EXPECT_EQ(Reading(core), "3:15");
    ASSERT_TRUE(board.UntilAnswers(1));
    EXPECT_EQ(board.host->answers, std::vector<bool>{true}) << "no miss on this screen";
    EXPECT_TRUE(core->IsCorrect());
    // The finger stopped at 15.5, which would be an angle of 267. Finding 270 within a thousandth
    // shows that the hand was moved to the mark.
    EXPECT_NEAR(MinuteHandAngle(core), 360.0f - 90.0f, 1e-3) << "the hand snaps onto the mark";
    EXPECT_TRUE(core->m_tweenCheckmark->GetNode()->ActiveSelf());

    const std::string answered = Reading(core);
    // A stroke that would change the reading if the hands still followed the finger, since it runs
    // from minute 20 to minute 40.
    Turn(board, core, 20, 40);
    EXPECT_EQ(Reading(core), answered);
    EXPECT_EQ(board.host->answers.size(), 1u);
}

TEST_F(SetTheClock, WithoutARangeTheHandsStartAtTwelveReadingNought) {
    KanaCoreBoard board;
    ClockHand1CoreController* core = Setup(board, ClockUtils::HourTime(2, true), std::nullopt);
    // The asked time is 2:30, yet both hands start at the top: without a range the minute hand
    // does not begin on the right minute, as it does with one.
    EXPECT_EQ(Reading(core), "0:00");
    EXPECT_NEAR(MinuteHandAngle(core), 0.0f, 1e-3);
    Turn(board, core, 0.5f, 20.5f);
    EXPECT_EQ(Reading(core), "12:20") << "the first touch reads the counter's hour 0 as twelve";
    EXPECT_TRUE(board.host->answers.empty());
}

TEST_F(SetTheClock, ShotOfTheScreenAfterTheTimeIsReached) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    KanaCoreBoard board;
    ClockHand1CoreController* core = Setup(board, ClockUtils::HourTime(4, false), std::nullopt);
    // Each stroke stops at 59.5 and the next begins at 0.5, and that jump is itself a crossing of
    // twelve. The four strokes therefore bring the counter from 0 to 3 only, and the short stroke
    // after them makes the last crossing and ends at 4:00 and a half minute.
    for (int hour = 0; hour < 4; ++hour) Turn(board, core, 0.5f, 59.5f);
    Turn(board, core, 59.5f, 60.5f);
    board.engine.Step(20);
    EXPECT_TRUE(core->IsCorrect()) << "four times round from twelve";
    const Platform::Image shot = window->Device().ReadBackBuffer();
    shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "clock_set_the_hands.png").string());
    // The dial (7.2 units at 0.85) and the read-out lie inside the screen.
    for (const auto& [node, half] : std::vector<std::pair<Platform::Node*, float>>{{core->m_clock->GetNode(), 306}, {core->m_digitalClock->GetNode(), 234}}) {
        // Only the horizontal place is checked. The centre of the dial must lie between 306 and
        // 1614 pixels, and that of the read-out between 234 and 1686.
        const glm::vec2 at = KanaCoreBoard::Screen(KanaCoreBoard::At(node));
        EXPECT_GT(at.x - half, 0) << node->Name();
        EXPECT_LT(at.x + half, 1920) << node->Name();
    }
}

}  // namespace
}  // namespace MyProject
