/*
 * Feeds pointer events to a SingleTouchEvent and checks, frame by frame, which starts, moves and
 * ends it reports. Events are queued through Fingers and take effect when the fixture's Frame
 * steps the engine once and returns that step's reports as one string. Part of the tests limit the
 * touch to a work area, a rectangle in world units seen through the camera, and check its edges,
 * leaving and returning, and a moving area. Fingers and frames carry over between the parts of a
 * test, so a stroke is lifted and drained before the next one begins.
 */
#include <functional>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Input/SingleTouchEvent.h"
#include "Base/Scripts/Work/Input/SingleTouchEventExtensionMethods.h"
#include "Platform/App/InputEvents.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"

using Sorvel::SingleTouchEvent;

namespace {

// Fingers as the device reports them: each call queues one event for the next frame.
struct Fingers {
    // Held by reference, so the engine has to outlive this helper; the fixture declares the engine
    // first for that reason.
    Platform::Engine& engine;
    // Nothing is delivered here. Several pushes before one step land in the same frame, which the
    // tests use for a down and up within a frame.
    void Push(Platform::InputEvent::Type type, int finger, glm::vec2 at) {
        Platform::InputEvent e;
        e.type = type;
        e.pointerId = finger;
        e.position = at;
        engine.GetSystem<Platform::InputEventQueue>().Push(e);
    }
    void Down(int finger, glm::vec2 at) { Push(Platform::InputEvent::Type::PointerDown, finger, at); }
    void Move(int finger, glm::vec2 at) { Push(Platform::InputEvent::Type::PointerMove, finger, at); }
    void Up(int finger, glm::vec2 at) { Push(Platform::InputEvent::Type::PointerUp, finger, at); }
};

// Casting drops the fraction, so reports compare as whole pixels: 100.9 would read as 100.
std::string Point(glm::vec2 p) { return "(" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + ")"; }

// The screen is the 1920x1080 reference: 100 pixels per world unit, world (0, 0) at (960, 540).
class SingleTouchEventTest : public ::testing::Test {
protected:
    SingleTouchEventTest() {
        Platform::Node* cameraNode = Platform::Node::Create("WorkCamera");
        cameraNode->SetLocalPosition({0, 0, -10});
        camera = cameraNode->AddComponent<Platform::Camera>();
        touch = Platform::Node::Create("Touch")->AddComponent<SingleTouchEvent>();
        // The letters S, M and E mark start, move and end in the strings the tests compare.
        touch->OnStarted().Subscribe([this](glm::vec2 p) { log.push_back("S" + Point(p)); });
        touch->OnMoved().Subscribe([this](glm::vec2 p) { log.push_back("M" + Point(p)); });
        touch->OnEnded().Subscribe([this](glm::vec2 p) { log.push_back("E" + Point(p)); });
    }
    // One frame; what was reported on it ("-" for nothing).
    std::string Frame() {
        // Cleared first, so the result holds this step's reports only. Reports are joined with
        // spaces, so a comparison with a single entry also proves that there was no second one.
        log.clear();
        engine.Step();
        std::string out;
        for (const auto& line : log) out += (out.empty() ? "" : " ") + line;
        return out.empty() ? "-" : out;
    }
    // A work area 4 by 2 units about the world origin: screen x 760..1160, y 440..640.
    MyProject::WorkArea Area() {
        // The rectangle's x and y are its centre, not a corner: 4 by 2 about (0, 0) reaches 200
        // pixels to each side of x 960 and 100 above and below y 540.
        return MyProject::WorkArea(camera, [] { return Platform::Rect{0, 0, 4, 2}; });
    }

    Platform::Engine engine;
    Fingers fingers{engine};
    Platform::Camera* camera = nullptr;
    SingleTouchEvent* touch = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(SingleTouchEventTest, OneFingerStartsMovesWhileHeldAndEnds) {
    int actions = 0;
    auto handle = touch->OnMovedAction().Add([&](glm::vec2) { ++actions; });
    fingers.Down(0, {100, 200});
    EXPECT_EQ(Frame(), "S(100,200)");
    EXPECT_EQ(Frame(), "M(100,200)") << "a finger held still moves on every frame";
    fingers.Move(0, {110, 205});
    EXPECT_EQ(Frame(), "M(110,205)");
    fingers.Up(0, {120, 210});
    EXPECT_EQ(Frame(), "E(120,210)");
    EXPECT_EQ(Frame(), "-");
    // Two frames reported a move, the held one and the shifted one; the start and the end do not
    // reach this list.
    EXPECT_EQ(actions, 2) << "the callback list hears what the event hears";

    // Down and up within one frame: reported once, with the phase of that frame.
    fingers.Down(0, {300, 300});
    // The touch is already in its end phase when the frame is handled, so the start is never
    // reported.
    fingers.Up(0, {300, 300});
    EXPECT_EQ(Frame(), "E(300,300)");
    EXPECT_EQ(Frame(), "-");
}

TEST_F(SingleTouchEventTest, FollowsTheLastCountingFingerUntilEveryFingerIsUp) {
    fingers.Down(3, {10, 10});
    fingers.Down(5, {50, 50});
    EXPECT_EQ(Frame(), "S(50,50)") << "the touch with the higher index is followed";
    fingers.Move(3, {20, 20});
    EXPECT_EQ(Frame(), "M(50,50)") << "the other finger is ignored";
    // The followed finger goes up while finger 3 is still down. From here on finger 3 stays
    // ignored, even when it moves, until no finger is left.
    fingers.Up(5, {60, 60});
    EXPECT_EQ(Frame(), "E(60,60)");
    EXPECT_EQ(Frame(), "-") << "no new finger is chosen while one stays down";
    fingers.Move(3, {30, 30});
    EXPECT_EQ(Frame(), "-");
    fingers.Down(5, {70, 70});
    EXPECT_EQ(Frame(), "S(70,70)") << "a new touch with the old finger id is followed at once";
    // Both fingers go up in the same frame, but only the followed one reports its end. This clears
    // the way for finger 3 to be followed below.
    fingers.Up(5, {70, 70});
    fingers.Up(3, {30, 30});
    EXPECT_EQ(Frame(), "E(70,70)");
    EXPECT_EQ(Frame(), "-");
    fingers.Down(3, {40, 40});
    EXPECT_EQ(Frame(), "S(40,40)") << "with every finger up, any finger can be followed";
}

// The mouse's id is negative: it must be followed like any finger, alone or beside fingers.
TEST_F(SingleTouchEventTest, TheMouseIsFollowedLikeAFinger) {
    fingers.Down(Platform::kMousePointerId, {100, 200});
    EXPECT_EQ(Frame(), "S(100,200)");
    fingers.Move(Platform::kMousePointerId, {130, 220});
    EXPECT_EQ(Frame(), "M(130,220)");
    fingers.Down(0, {500, 500});
    fingers.Move(0, {510, 510});
    EXPECT_EQ(Frame(), "M(130,220)") << "a finger that comes during the stroke is ignored";
    fingers.Up(Platform::kMousePointerId, {140, 230});
    EXPECT_EQ(Frame(), "E(140,230)");
    // The ignored finger must be lifted too, and a frame spent on it, or the next mouse stroke
    // would begin with a finger still down.
    fingers.Up(0, {510, 510});
    Frame();
    fingers.Down(Platform::kMousePointerId, {300, 300});
    fingers.Up(Platform::kMousePointerId, {300, 300});
    EXPECT_EQ(Frame(), "E(300,300)");
    EXPECT_EQ(Frame(), "-");
}

TEST_F(SingleTouchEventTest, OnlyTouchesInsideTheWorkAreaCountLeftAndBottomEdgesIncluded) {
    enum class Edge { Left, Right, Bottom, Top, BottomLeft };
    struct Case {
        const char* name;
        Edge edge;       // the edge of the 4 by 2 area that runs exactly through the touch
        glm::vec2 at;
        bool counts;
    };
    // The area includes its left and bottom edges and leaves out the right and top ones, so areas
    // placed side by side would not both claim a touch on their shared edge.
    const Case cases[] = {
        {"left edge", Edge::Left, {760, 540}, true},   {"bottom edge", Edge::Bottom, {960, 440}, true},
        {"right edge", Edge::Right, {1160, 540}, false}, {"top edge", Edge::Top, {960, 640}, false},
        {"bottom-left corner", Edge::BottomLeft, {760, 440}, true},
    };
    for (const Case& c : cases) {
        // Placed from the world point the camera gives, with offsets that keep the edge exact.
        const glm::vec3 w = camera->ScreenToWorldPoint({c.at, 0.0f});
        Platform::Rect rect{w.x, w.y, 4, 2};
        // The centre lies half the size away from the edge. A touch at x 760 is world x -2, so the
        // centre goes to 0 and the left edge, 0 - 2, falls on the touch again.
        if (c.edge == Edge::Left || c.edge == Edge::BottomLeft) rect.x = w.x + 2;
        if (c.edge == Edge::Right) rect.x = w.x - 2;
        if (c.edge == Edge::Bottom || c.edge == Edge::BottomLeft) rect.y = w.y + 1;
        if (c.edge == Edge::Top) rect.y = w.y - 1;
        const float left = rect.x - rect.width / 2, bottom = rect.y - rect.height / 2;
        // Compares floats for exact equality on purpose: a rounding error would put the touch
        // beside the edge, and the case would then test something else.
        const bool exact = c.edge == Edge::Left     ? left == w.x
                           : c.edge == Edge::Right  ? left + rect.width == w.x
                           : c.edge == Edge::Bottom ? bottom == w.y
                           : c.edge == Edge::Top    ? bottom + rect.height == w.y
                                                    : left == w.x && bottom == w.y;
        ASSERT_TRUE(exact) << c.name << ": the fixture missed the edge";

        const MyProject::WorkArea area(camera, [rect] { return rect; });
        // Replaces the rule of the previous case, so the same component is judged against a new
        // rectangle in each round.
        Sorvel::SingleTouchEventExtensionMethods::SetData(*touch, &area);
        fingers.Down(0, c.at);
        const std::string started = Frame();
        fingers.Up(0, c.at);
        // The lift and an empty frame are used up here, so the next case starts with no finger
        // down.
        Frame();
        Frame();
        EXPECT_EQ(started, c.counts ? "S" + Point(c.at) : "-") << c.name;
    }
    // Well inside and just outside the area about the origin.
    const MyProject::WorkArea area = Area();
    Sorvel::SingleTouchEventExtensionMethods::SetData(*touch, &area);
    fingers.Down(0, {960, 540});
    EXPECT_EQ(Frame(), "S(960,540)");
    fingers.Up(0, {960, 540});
    Frame();
    Frame();
    // 20 pixels left of the area's left edge at 760.
    fingers.Down(0, {740, 540});
    EXPECT_EQ(Frame(), "-");
}

TEST_F(SingleTouchEventTest, AFingerThatLeavesTheAreaIsDroppedAndPickedUpAgainWithoutANewStart) {
    struct Case {
        SingleTouchEvent::State defaultState;
        const char* onLeaving;
    };
    // The default state decides what leaving the area reports: NONE gives nothing, while ENDED
    // gives an end at (0,0), not at the finger's position.
    for (const Case& c : {Case{SingleTouchEvent::State::NONE, "-"}, Case{SingleTouchEvent::State::ENDED, "E(0,0)"}}) {
        const MyProject::WorkArea area = Area();
        Sorvel::SingleTouchEventExtensionMethods::SetData(*touch, &area);
        touch->SetDefaultState(c.defaultState);
        fingers.Down(0, {900, 500});
        EXPECT_EQ(Frame(), "S(900,500)");
        // x 1300 is beyond the right edge at 1160.
        fingers.Move(0, {1300, 500});
        EXPECT_EQ(Frame(), c.onLeaving) << "leaving the area";
        EXPECT_EQ(Frame(), "-") << "outside, the finger is not followed";
        // The finger was never lifted, so its return is reported as a move. A listener that sets
        // itself up on start gets no second start here.
        fingers.Move(0, {1000, 520});
        EXPECT_EQ(Frame(), "M(1000,520)") << "back inside while still down";
        fingers.Up(0, {1000, 520});
        EXPECT_EQ(Frame(), "E(1000,520)");
        Frame();
    }
}

TEST_F(SingleTouchEventTest, SetDataWithoutACameraOrAreaKeepsTheEarlierRule) {
    const glm::vec2 outside{100, 100};
    // Makes a full stroke at a point and tells whether its first frame reported anything. The
    // frames after the lift leave no finger down for the next call.
    auto startsAt = [&](glm::vec2 at) {
        fingers.Down(0, at);
        const bool started = Frame() != "-";
        fingers.Up(0, at);
        Frame();
        Frame();
        return started;
    };
    Sorvel::SingleTouchEventExtensionMethods::SetData(*touch, nullptr);
    EXPECT_TRUE(startsAt(outside)) << "with no rule every touch counts";

    const MyProject::WorkArea area = Area();
    Sorvel::SingleTouchEventExtensionMethods::SetData(*touch, &area);
    // Must hold before going on: it proves that the area rule is in force, without which the
    // checks below would say nothing about keeping it.
    ASSERT_FALSE(startsAt(outside));

    Sorvel::SingleTouchEventExtensionMethods::SetData(*touch, nullptr);
    // Four incomplete rules are tried in turn: no area, a camera without a rectangle, a rectangle
    // without a camera, and an area whose camera is gone. The 100 by 100 rectangles would cover
    // the outside point, so it would start a touch if one of them had taken hold.
    touch->SetData(camera, nullptr);
    touch->SetData(nullptr, [] { return Platform::Rect{0, 0, 100, 100}; });
    Platform::Node* otherCameraNode = Platform::Node::Create("Gone");
    auto* gone = otherCameraNode->AddComponent<Platform::Camera>();
    const MyProject::WorkArea goneArea(gone, [] { return Platform::Rect{0, 0, 100, 100}; });
    // Destroyed at once, so the camera is already gone when SetData is given the area.
    Platform::DestroyImmediate(otherCameraNode);
    Sorvel::SingleTouchEventExtensionMethods::SetData(*touch, &goneArea);
    EXPECT_FALSE(startsAt(outside)) << "none of these replaced the work-area rule";
    // The centre still counts, so the earlier rule was kept and not replaced by one that refuses
    // everything.
    EXPECT_TRUE(startsAt({960, 540}));
}

TEST_F(SingleTouchEventTest, TheAreaIsAskedAnewAtEveryTest) {
    float centreX = 0;
    // Captures centreX by reference, so changing the variable moves the area without another
    // SetData.
    const MyProject::WorkArea area(camera, [&] { return Platform::Rect{centreX, 0, 4, 2}; });
    Sorvel::SingleTouchEventExtensionMethods::SetData(*touch, &area);
    fingers.Down(0, {1300, 540});
    EXPECT_EQ(Frame(), "-");
    // The area now spans world x 2 to 6, which is screen x 1160 to 1560 and includes the finger at
    // 1300; before, it ended at 1160.
    centreX = 4;  // the area slides under the finger
    EXPECT_EQ(Frame(), "M(1300,540)") << "picked up inside the moved area; it never started there";
}

TEST_F(SingleTouchEventTest, ASwitchedOffComponentReportsNothing) {
    touch->SetEnabled(false);
    fingers.Down(0, {100, 100});
    EXPECT_EQ(Frame(), "-");
    EXPECT_EQ(Frame(), "-");
    touch->SetEnabled(true);
    // The press happened while the component was off and is not made up for: the finger still held
    // is picked up with a move, without a start.
    EXPECT_EQ(Frame(), "M(100,100)");
}
