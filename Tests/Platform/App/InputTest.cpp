/*
 * Pushes hand-made events into an engine's InputEventQueue, runs Engine::Step for one frame and
 * reads the outcome through the static Input queries. Events pushed before a Step show up in that
 * frame, so the order of pushes and the number of Steps between checks are part of what is tested.
 * A Step with nothing pushed is used to show that one-frame states such as presses, releases and
 * ended touches go away. The multi-touch tests also hold a MultiTouchOffScope, declared after the
 * Engine and therefore destroyed before it.
 */
#include <vector>
#include <gtest/gtest.h>
#include "Platform/App/Input.h"
#include "Platform/App/InputEvents.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Platform/App/PointerEvents.h"

using namespace Platform;

namespace {
// Sets only the fields a key event needs; the rest keep the defaults of InputEvent.
InputEvent Key(InputEvent::Type type, KeyCode key, bool repeat = false) {
    InputEvent e;
    e.type = type;
    e.key = key;
    e.repeat = repeat;
    return e;
}

// The finger ids of this frame's touches, in order.
std::vector<int> FingerIds() {
    // Returning a plain vector lets one comparison check the number of touches, their ids and
    // their order.
    std::vector<int> out;
    for (const Touch& t : Input::touches()) out.push_back(t.fingerId);
    return out;
}
}  // namespace

using T = InputEvent::Type;

TEST(Input, KeysAreDownForOneFrameHeldUntilReleased) {
    Engine engine;
    auto& queue = engine.GetSystem<InputEventQueue>();
    queue.Push(Key(T::KeyDown, KeyCode::Space));
    engine.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(queue.Events().empty()) << "events last one frame";

    // The same key down again, now marked as a repeat: it keeps the key held but must not count as
    // a second press.
    queue.Push(Key(T::KeyDown, KeyCode::Space, true));
    engine.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space)) << "repeats are not new presses";
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));

    queue.Push(Key(T::KeyUp, KeyCode::Space));
    engine.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    // No event is pushed for this frame, so the release seen in the last one has to expire by
    // itself.
    engine.Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

TEST(Input, BackButtonReadsAsEscape) {
    Engine engine;
    // One physical key answers to two codes. The Return check guards against a mapping so wide
    // that any key would match.
    engine.GetSystem<InputEventQueue>().Push(Key(T::KeyDown, KeyCode::Back));
    engine.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Back));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
}

TEST(Input, MouseButtonsPositionAndScroll) {
    Engine engine;
    auto& queue = engine.GetSystem<InputEventQueue>();
    // Two positions arrive within one frame, and the later one, (30, 40), is what mousePosition
    // reports. The last argument of the press below is the button; calls that leave it out press
    // button 0.
    queue.Push(Pointer(T::PointerMove, kMousePointerId, {10, 20}));
    queue.Push(Pointer(T::PointerDown, kMousePointerId, {30, 40}, 1));
    InputEvent wheel;
    wheel.type = T::Scroll;
    wheel.delta = {0, 2};
    queue.Push(wheel);
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec3(30, 40, 0));
    EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0, 2));
    EXPECT_EQ(Input::touchCount(), 0) << "the mouse is no touch";

    // No wheel event comes with this frame, so the scroll delta must fall back to zero instead of
    // keeping the 2 from before.
    queue.Push(Pointer(T::PointerUp, kMousePointerId, {31, 41}, 1));
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0, 0));
}

TEST(Input, TouchesGoThroughTheirPhasesAndTheFirstActsAsTheMouse) {
    Engine engine;
    auto& queue = engine.GetSystem<InputEventQueue>();
    queue.Push(Pointer(T::PointerDown, 0, {100, 100}));
    queue.Push(Pointer(T::PointerDown, 1, {300, 50}));
    engine.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec3(100, 100, 0));

    // The delta is measured from the finger's last position: 110 - 100 = 10 and 95 - 100 = -5.
    // Finger 1 gets no event this frame and so reads as Stationary while staying in the list.
    queue.Push(Pointer(T::PointerMove, 0, {110, 95}));
    engine.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(10, -5));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::GetMouseButton(0));

    queue.Push(Pointer(T::PointerUp, 0, {110, 95}));
    InputEvent cancel = Pointer(T::PointerCancel, 1, {300, 50});
    queue.Push(cancel);
    engine.Step();
    // A lifted or cancelled touch stays listed at its index for this one frame, so that its last
    // phase can be read.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    engine.Step();
    EXPECT_EQ(Input::touchCount(), 0) << "ended touches are gone the frame after";
    EXPECT_THROW(Input::GetTouch(0), IndexOutOfRangeException);
}

// Text from several events in one frame is joined in the order pushed, and does not carry over
// into the next frame.
TEST(Input, TextTypedThisFrame) {
    Engine engine;
    auto& queue = engine.GetSystem<InputEventQueue>();
    InputEvent a;
    a.type = T::TextInput;
    a.text = "あい";
    queue.Push(a);
    a.text = "う";
    queue.Push(a);
    engine.Step();
    EXPECT_EQ(Input::inputString(), "あいう");
    engine.Step();
    EXPECT_EQ(Input::inputString(), "");
}

TEST(Input, FirstQueryMidFrameStillSeesThatFramesEvents) {
    Engine engine;
    engine.GetSystem<InputEventQueue>().Push(Key(T::KeyDown, KeyCode::Escape));
    bool seen = false;
    // Asks from inside the frame, during Update, where game code would ask. The test makes no
    // Input query before the Step, so this one is the first.
    struct Probe final : EngineSystem {
        bool* seen;
        void OnPhase(FramePhase phase) override {
            if (phase == FramePhase::Update) *seen = Input::GetKeyDown(KeyCode::Escape);
        }
    };
    // Asking for the system is what brings Probe into the engine. Its pointer has no initial
    // value, so it must be set before the Step that calls OnPhase.
    engine.GetSystem<Probe>().seen = &seen;
    engine.Step();
    EXPECT_TRUE(seen);
}

TEST(Input, WithMultiTouchOffASecondFingerIsDroppedUntilItLifts) {
    Engine engine;
    auto& queue = engine.GetSystem<InputEventQueue>();
    {
        MultiTouchOffScope off;
        // A second scope inside the first: multi-touch must be on again after both have ended at
        // the closing brace.
        MultiTouchOffScope nested;
        queue.Push(Pointer(T::PointerDown, 0, {10, 10}));
        queue.Push(Pointer(T::PointerDown, 1, {50, 50}));
        queue.Push(Pointer(T::PointerDown, kMousePointerId, {5, 5}, 1));
        engine.Step();
        EXPECT_EQ(FingerIds(), std::vector<int>{0});
        EXPECT_TRUE(Input::GetMouseButtonDown(1)) << "the mouse is never dropped";

        // The dropped finger stays dropped after the first one lifts, until it lifts itself.
        queue.Push(Pointer(T::PointerUp, 0, {10, 10}));
        // The move gives the dropped finger a chance to be picked up in the very frame the first
        // one lifts. That frame still lists finger 0 as ended, so the list is checked only after
        // one more Step.
        queue.Push(Pointer(T::PointerMove, 1, {60, 60}));
        engine.Step();
        queue.Push(Pointer(T::PointerMove, 1, {70, 70}));
        engine.Step();
        EXPECT_TRUE(FingerIds().empty());
        // Lift and new press share a frame. They are taken in order, so the lift ends the dropped
        // state before the press is judged, and finger 1 is accepted.
        queue.Push(Pointer(T::PointerUp, 1, {70, 70}));
        queue.Push(Pointer(T::PointerDown, 1, {80, 80}));
        engine.Step();
        EXPECT_EQ(FingerIds(), std::vector<int>{1}) << "a lifted finger counts as the first one next time";
        // Lifts the finger while the scope is still alive, so the part after it starts with no
        // finger down.
        queue.Push(Pointer(T::PointerUp, 1, {80, 80}));
        engine.Step();
    }
    EXPECT_TRUE(queue.MultiTouchEnabled()) << "on again once the last scope is gone";
    queue.Push(Pointer(T::PointerDown, 0, {10, 10}));
    queue.Push(Pointer(T::PointerDown, 1, {50, 50}));
    engine.Step();
    EXPECT_EQ(FingerIds(), (std::vector<int>{0, 1}));
}

TEST(Input, MultiTouchSwitchedOffMidTouchDropsTheNextFinger) {
    Engine engine;
    auto& queue = engine.GetSystem<InputEventQueue>();
    queue.Push(Pointer(T::PointerDown, 3, {10, 10}));
    engine.Step();
    // Begins while finger 3 is already down: the touch in progress carries on, and only the
    // newcomer is refused.
    MultiTouchOffScope off;
    EXPECT_FALSE(queue.MultiTouchEnabled());
    queue.Push(Pointer(T::PointerDown, 4, {20, 20}));
    engine.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    // The index is a place in the list and the id names the finger, so index 0 holds finger 3
    // here.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
}

TEST(Input, TheLeftMouseButtonHeldIsATouchOfItsOwn) {
    Engine engine;
    auto& queue = engine.GetSystem<InputEventQueue>();
    queue.Push(Pointer(T::PointerMove, kMousePointerId, {5, 5}));
    engine.Step();
    EXPECT_EQ(Input::touchCount(), 0) << "a mouse moving with no button held touches nothing";

    queue.Push(Pointer(T::PointerDown, kMousePointerId, {10, 20}));
    engine.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, kMousePointerId);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "and still a click";

    // The drag goes from (10, 20) to (15, 30), which gives the delta (5, 10) expected below.
    queue.Push(Pointer(T::PointerMove, kMousePointerId, {15, 30}));
    engine.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(5, 10));
    // The right button, pressed and let go during the drag, belongs to the mouse alone.
    queue.Push(Pointer(T::PointerDown, kMousePointerId, {15, 30}, 1));
    // Press and release of the right button fall in one frame at an unchanged position, so the
    // left button's touch reads as Stationary: neither restarted nor ended.
    queue.Push(Pointer(T::PointerUp, kMousePointerId, {15, 30}, 1));
    engine.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    // The release comes at a new position, and the ended touch must report that one, not the last
    // place it moved to.
    queue.Push(Pointer(T::PointerUp, kMousePointerId, {16, 31}));
    engine.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(16, 31));
    engine.Step();
    EXPECT_EQ(Input::touchCount(), 0);

    queue.Push(Pointer(T::PointerDown, kMousePointerId, {1, 1}, 1));
    engine.Step();
    EXPECT_EQ(Input::touchCount(), 0) << "the right button alone is no touch";
}

// With multi-touch off the mouse is one more finger: whichever came first is the one touch.
TEST(Input, WithMultiTouchOffTheMouseAndFingersTakeTurns) {
    Engine engine;
    auto& queue = engine.GetSystem<InputEventQueue>();
    MultiTouchOffScope off;
    // Finger 0 gets a frame of its own, so it is clearly first when the mouse and finger 1 press
    // in the next one.
    queue.Push(Pointer(T::PointerDown, 0, {10, 10}));
    engine.Step();
    queue.Push(Pointer(T::PointerDown, kMousePointerId, {50, 50}));
    queue.Push(Pointer(T::PointerDown, 1, {60, 60}));
    engine.Step();
    EXPECT_EQ(FingerIds(), std::vector<int>{0});
    EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "the mouse still clicks";
    queue.Push(Pointer(T::PointerUp, 0, {10, 10}));
    // Moving the still held mouse tries to turn its refused press into a touch. Two Steps follow
    // because finger 0 is still listed as ended after the first.
    queue.Push(Pointer(T::PointerMove, kMousePointerId, {55, 55}));
    engine.Step();
    engine.Step();
    EXPECT_TRUE(FingerIds().empty()) << "a press that came second stays no touch after the first lifts";

    // Both refused pointers have to lift before either can count as first again.
    queue.Push(Pointer(T::PointerUp, kMousePointerId, {55, 55}));
    queue.Push(Pointer(T::PointerUp, 1, {60, 60}));
    engine.Step();
    queue.Push(Pointer(T::PointerDown, kMousePointerId, {70, 70}));
    engine.Step();
    // Now the roles are swapped: the mouse already holds the one touch, so finger 2 is the one
    // refused.
    queue.Push(Pointer(T::PointerDown, 2, {80, 80}));
    engine.Step();
    EXPECT_EQ(FingerIds(), std::vector<int>{kMousePointerId}) << "a finger that comes while the mouse is held is dropped";
}
