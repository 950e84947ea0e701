// One task's drawing without a screen: the finger's line, the fixed lines and what each touch reached or missed.
#include <optional>
#include <vector>
#include <gtest/gtest.h>
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/ConnectTheDotsStroke.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/MarkerDataAsset.h"

namespace MyProject::ConnectTheDots {
namespace {

using Outcome = ConnectTheDotsProgress::Outcome;
using Event = ConnectTheDotsStroke::Event;

// Four dots on a line, 3 apart, written out of order so that file order is not the connecting order.
MarkerDataAsset FourDots(bool isCap = false, int capNumber = -1) {
    // Dot n stands at x = 3(n - 1), y = 0, which is where the tests' coordinates come from: dot 1
    // at 0, dot 2 at 3, dot 3 at 6, dot 4 at 9. The list starts with dot 3, so a stroke that
    // followed list order would report 3 first and fail the tests.
    MarkerDataAsset data;
    data.CommonSpriteId = "1";
    data.IsCap = isCap;
    data.CapNumber = capNumber;
    data.Markers = {{3, {6.0f, 0.0f}}, {1, {0.0f, 0.0f}}, {2, {3.0f, 0.0f}}, {4, {9.0f, 0.0f}}};
    return data;
}

// Straight above dot 1, 5 away. The largest reach used in these tests is 2.0 (radius 1.0 at scale
// 2), so this point hits no dot.
constexpr glm::vec2 FAR{0.0f, 5.0f};

// Takes an optional so that both FingerLine() and a plain segment from FixedLines() can be passed.
// The ASSERT leaves only this helper, which protects the dereferences below it; the calling test
// runs on. The ends are compared exactly because they are expected to be the dot's own position or
// the finger's point, not calculated values.
void ExpectSegment(const std::optional<ConnectTheDotsStroke::Segment>& segment, glm::vec2 start, glm::vec2 end, const char* what) {
    ASSERT_TRUE(segment.has_value()) << what;
    EXPECT_EQ(segment->start, start) << what;
    EXPECT_EQ(segment->end, end) << what;
}

// One stroke followed through two dots, a lift and a new touch. Each step builds on the state left
// by the one before, so the order matters.
TEST(ConnectTheDotsStroke, TheFingersLineAlwaysRunsFromTheLastDotReachedAndOnlyItGoesWhenLifted) {
    ConnectTheDotsStroke stroke(FourDots());
    // Far from every dot before the first: the line has no length.
    EXPECT_EQ(stroke.Start(FAR), std::nullopt);
    // With no dot reached yet there is nothing to start from, so both ends sit under the finger.
    ExpectSegment(stroke.FingerLine(), FAR, FAR, "before dot 1");

    // Two dots in one stroke; the line runs on at once from each.
    EXPECT_EQ(stroke.Move({0.2f, 0.1f}), (Event{Outcome::REACHED, 1}));
    // The line starts at the dot's centre (0, 0), not at (0.2, 0.1) where the finger entered it.
    ExpectSegment(stroke.FingerLine(), {0.0f, 0.0f}, {0.2f, 0.1f}, "after dot 1");
    EXPECT_EQ(stroke.Move({3.0f, 0.5f}), (Event{Outcome::REACHED, 2}));
    ExpectSegment(stroke.FingerLine(), {3.0f, 0.0f}, {3.0f, 0.5f}, "after dot 2");
    // Each dot reached adds one fixed line, the first included, so line i ends at dot i + 1.
    // Fatal, because the next two checks index the list.
    ASSERT_EQ(stroke.FixedLines().size(), 2u);
    ExpectSegment(stroke.FixedLines()[0], {0.0f, 0.0f}, {0.0f, 0.0f}, "the first fixed line is a point on dot 1");
    ExpectSegment(stroke.FixedLines()[1], {0.0f, 0.0f}, {3.0f, 0.0f}, "dot 1 to dot 2");

    stroke.End();
    // Lifting drops the loose line only. The two fixed lines stay, and the last dot reached is
    // still the start for the next touch.
    EXPECT_FALSE(stroke.FingerLine().has_value());
    EXPECT_EQ(stroke.FixedLines().size(), 2u);
    EXPECT_FALSE(stroke.IsDrawing());

    // The next touch, anywhere, resumes from dot 2.
    EXPECT_EQ(stroke.Start(FAR), std::nullopt);
    // This touch hits no dot, yet the line starts at dot 2: resuming does not require touching the
    // last dot again.
    ExpectSegment(stroke.FingerLine(), {3.0f, 0.0f}, FAR, "a new touch");
    // A second finger while drawing is ignored and moves nothing.
    EXPECT_EQ(stroke.Start({6.0f, 0.0f}), std::nullopt);
    // The second touch was put on dot 3, the next one due. Had it been accepted, the answer would
    // have been a reach and the line would start at (6, 0).
    ExpectSegment(stroke.FingerLine(), {3.0f, 0.0f}, FAR, "a second finger");
}

// A miss is reported on entering a wrong dot, not for each move inside it. What counts as leaving,
// and so allows the same dot to miss again, is what most of the table checks.
TEST(ConnectTheDotsStroke, WrongDotsAreOneMissPerEntryAndReachedDotsAnswerNothing) {
    enum Kind { START, MOVE, END };
    struct Step {
        Kind kind;
        glm::vec2 point;
    };
    // Only answers with a value are listed in events, so a case may have fewer events than steps.
    // currentNumber is the last dot reached, 0 when there is none; a miss does not change it.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<Event> events;
        int currentNumber;
    };
    // A miss carries the number of the dot that was touched, not of the one that was due.
    const Event miss3{Outcome::MISS, 3}, miss4{Outcome::MISS, 4};
    const Event reach1{Outcome::REACHED, 1}, reach2{Outcome::REACHED, 2};
    // The last rows turn on radius and shape. (6.9, 0) is 0.9 from dot 3: outside 0.75, but inside
    // 1.0 once dot 2 is reached and dot 3 is next. (6.7, 0.7) is about 0.99 from dot 3 in a
    // straight line, yet it hits, because each axis is compared on its own and 0.7 is below 0.75.
    const Case cases[] = {
        {"staying in a wrong dot", {{START, {0, 0}}, {MOVE, {6, 0}}, {MOVE, {6.3f, 0}}, {MOVE, {6, 0.3f}}}, {reach1, miss3}, 1},
        {"leaving it for an empty point and coming back", {{START, {0, 0}}, {MOVE, {6, 0}}, {MOVE, FAR}, {MOVE, {6, 0}}}, {reach1, miss3, miss3}, 1},
        // A reached dot answers no hit, so passing over it is leaving the wrong one.
        {"leaving it for a reached dot", {{START, {0, 0}}, {MOVE, {6, 0}}, {MOVE, {0, 0}}, {MOVE, {6, 0}}}, {reach1, miss3, miss3}, 1},
        {"lifting the finger in it", {{START, {0, 0}}, {MOVE, {6, 0}}, {END, {6, 0}}, {START, {6, 0}}}, {reach1, miss3, miss3}, 1},
        {"from one wrong dot into another", {{START, {0, 0}}, {MOVE, {6, 0}}, {MOVE, {9, 0}}}, {reach1, miss3, miss4}, 1},
        {"a wrong dot before dot 1", {{START, {6, 0}}, {MOVE, {0, 0}}}, {miss3, reach1}, 1},
        {"over a reached dot", {{START, {0, 0}}, {MOVE, {3, 0}}, {MOVE, {0, 0}}, {MOVE, {3, 0}}}, {reach1, reach2}, 2},
        {"moves without a finger", {{MOVE, {0, 0}}, {END, {0, 0}}, {MOVE, {0, 0}}}, {}, 0},
        // The next dot takes the larger radius 1.0; the others 0.75 (the hit area is the circle's box).
        {"dot 2 is entered from 0.9 away", {{START, {0, 0}}, {MOVE, {3.9f, 0.9f}}}, {reach1, reach2}, 2},
        {"dot 3 is not, until dot 2 is reached", {{START, {0, 0}}, {MOVE, {6.9f, 0}}, {MOVE, {3, 0}}, {MOVE, {6.9f, 0}}}, {reach1, reach2, {Outcome::REACHED, 3}}, 3},
        {"a far dot's box corner", {{START, {0, 0}}, {MOVE, {6.7f, 0.7f}}}, {reach1, miss3}, 1},
    };
    for (const Case& c : cases) {
        // A new stroke per case, since reached dots and the wrong dot being touched carry over
        // from step to step.
        ConnectTheDotsStroke stroke(FourDots());
        std::vector<Event> events;
        for (const Step& step : c.steps) {
            // Stays empty after END and after a touch or move that has nothing to report.
            std::optional<Event> event;
            if (step.kind == START) event = stroke.Start(step.point);
            if (step.kind == MOVE) event = stroke.Move(step.point);
            if (step.kind == END) stroke.End();
            if (event) events.push_back(*event);
        }
        // Compares the whole sequence, so an extra, lost or reordered event fails the case.
        EXPECT_EQ(events, c.events) << c.name;
        EXPECT_EQ(stroke.CurrentNumber(), c.currentNumber) << c.name;
    }
}

// With a single dot, the first touch is also the last, so the clear state is reached in one call.
TEST(ConnectTheDotsStroke, TheLastDotClearsAndEverythingAfterIsIgnored) {
    MarkerDataAsset one;
    one.CommonSpriteId = "1";
    one.Markers = {{1, {2.0f, 2.0f}}};
    ConnectTheDotsStroke stroke(one);
    EXPECT_EQ(stroke.Start({2.0f, 2.0f}), (Event{Outcome::REACHED, 1}));
    EXPECT_TRUE(stroke.IsClear());
    // The finger is still down here, as End() has not been called; clearing alone removes its
    // line.
    EXPECT_FALSE(stroke.FingerLine().has_value());
    ASSERT_EQ(stroke.FixedLines().size(), 1u);

    // From here each call must leave the stroke as it was, even on the dot's exact position: no
    // event, no new drawing, no further fixed line.
    EXPECT_EQ(stroke.Move({2.0f, 2.0f}), std::nullopt);
    stroke.End();
    EXPECT_EQ(stroke.Start({2.0f, 2.0f}), std::nullopt);
    EXPECT_FALSE(stroke.IsDrawing());
    EXPECT_EQ(stroke.FixedLines().size(), 1u);
    EXPECT_TRUE(stroke.AutoPlay().empty());
}

TEST(ConnectTheDotsStroke, AutomaticPlayJoinsTheDotsInOrderAtMostSoManyAtATime) {
    ConnectTheDotsStroke stroke(FourDots(), 2.0f);
    // Asks for three of four dots, so the figure is left open. The events are the same as those of
    // a finger reaching the dots.
    EXPECT_EQ(stroke.AutoPlay(3), (std::vector<Event>{{Outcome::REACHED, 1}, {Outcome::REACHED, 2}, {Outcome::REACHED, 3}}));
    EXPECT_FALSE(stroke.IsClear());
    // Three are asked for again but only dot 4 is left, so one event comes back and the call stops
    // at the end of the figure.
    EXPECT_EQ(stroke.AutoPlay(3), (std::vector<Event>{{Outcome::REACHED, 4}}));
    EXPECT_TRUE(stroke.IsClear());
    ASSERT_EQ(stroke.FixedLines().size(), 4u);
    ExpectSegment(stroke.FixedLines()[3], {6.0f, 0.0f}, {9.0f, 0.0f}, "dot 3 to dot 4");
    // Dot 4 still reports the larger radius after it has been reached, and the value leaves out
    // the marker scale of 2.
    EXPECT_FLOAT_EQ(stroke.HitRadius(4), 1.0f);
}

TEST(ConnectTheDotsStroke, AScaledMarkerScalesItsHitCircleButNotWhereItStands) {
    // Markers drawn twice as large: a dot of radius 0.75 is entered from 1.5 away, the next one from 2.0.
    ConnectTheDotsStroke stroke(FourDots(), 2.0f);
    // The radius before scaling; the touches below are judged against 0.75 * 2 = 1.5, or 2.0 for
    // the next dot.
    EXPECT_FLOAT_EQ(stroke.HitRadius(3), 0.75f);
    EXPECT_EQ(stroke.Start({-1.4f, 1.4f}), (Event{Outcome::REACHED, 1}));
    // Dot 2 is due, so dot 3 has the smaller reach of 1.5: 1.6 above it is outside, 1.4 on the
    // next line is inside and a miss.
    EXPECT_EQ(stroke.Move({6.0f, 1.6f}), std::nullopt);
    EXPECT_EQ(stroke.Move({6.0f, 1.4f}), (Event{Outcome::MISS, 3}));
    // 1.9 from dot 2 on both axes, inside its 2.0. Dot 3 is 1.1 away in x but 1.9 in y, beyond its
    // 1.5, so only dot 2 is hit.
    EXPECT_EQ(stroke.Move({4.9f, -1.9f}), (Event{Outcome::REACHED, 2}));
    EXPECT_EQ(stroke.Move({6.0f, 1.9f}), (Event{Outcome::REACHED, 3})) << "dot 3 is next now";
    ExpectSegment(stroke.FixedLines()[1], {0.0f, 0.0f}, {3.0f, 0.0f}, "the dots stand where the file puts them");
}

TEST(ConnectTheDotsStroke, AClosedFigureClosesFromItsCapDotToTheLast) {
    // Needs no touch: the closing line comes from the data alone. Each temporary stroke lives
    // until its full statement ends, so it outlasts the check made on it.
    EXPECT_FALSE(ConnectTheDotsStroke(FourDots()).CapLine().has_value());
    ExpectSegment(ConnectTheDotsStroke(FourDots(true)).CapLine(), {0.0f, 0.0f}, {9.0f, 0.0f}, "no closing dot given: dot 1");
    ExpectSegment(ConnectTheDotsStroke(FourDots(true, 2)).CapLine(), {3.0f, 0.0f}, {9.0f, 0.0f}, "closing from dot 2");
}

}  // namespace
}  // namespace MyProject::ConnectTheDots
