/*
 * Sends scripted input out through SDL and compares what comes back with what a real device would
 * have caused. Two tests hand events to a DeviceInputRoute and read the engine's InputEventQueue;
 * the last goes through UITestInput and reads Input after each engine step. The screen size is
 * global state, so each test sets it for its own scope before anything is sent.
 */
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/App/Input.h"
#include "Platform/App/SystemEvents.h"
#include "Platform/Core/Engine.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Platform/App/PointerEvents.h"

using namespace Platform;
using T = InputEvent::Type;

namespace {

// Ties the global screen size to a scope, so that it is reset even when an ASSERT leaves the test
// early.
struct ScreenSize {
    ScreenSize(int w, int h) { Screen::SetSize(w, h); }
    ~ScreenSize() { Screen::ResetSize(); }
};

}  // namespace

// Scripted input sent through SDL as a device would send it comes back as what the app's loop makes of
// that device's events: the same places, the mouse as the mouse, fingers with small ids.
TEST(SystemEvents, ScriptedInputComesBackThroughTheDevicesEvents) {
    // Ids may differ between the two lists. With the mouse as device, pointer 0 comes back as
    // kMousePointerId, while pointer 1 comes back as finger 0, the first free small id. Mouse
    // places come back on pixel centres: 10.2 becomes 10.5 and 700.9 becomes 700.5.
    struct Case {
        const char* name;
        PointerDevice device;
        std::vector<InputEvent> sent;
        // What reaches the queue: type, pointer, button and position of each pointer event.
        std::vector<InputEvent> expected;
    };
    const Case cases[] = {
        {"mouse press at a pixel centre: moves there first",
         PointerDevice::Mouse,
         {Pointer(T::PointerDown, 0, {100.5f, 200.5f})},
         {Pointer(T::PointerMove, kMousePointerId, {100.5f, 200.5f}), Pointer(T::PointerDown, kMousePointerId, {100.5f, 200.5f})}},
        {"mouse release off a pixel centre lands on the centre of its pixel",
         PointerDevice::Mouse,
         {Pointer(T::PointerUp, 0, {10.2f, 700.9f})},
         {Pointer(T::PointerMove, kMousePointerId, {10.5f, 700.5f}), Pointer(T::PointerUp, kMousePointerId, {10.5f, 700.5f})}},
        {"a second pointer stays a finger beside the mouse",
         PointerDevice::Mouse,
         {Pointer(T::PointerDown, 1, {640, 360})},
         {Pointer(T::PointerDown, 0, {640, 360})}},
        {"the right button stays the right button",
         PointerDevice::Touch,
         {Pointer(T::PointerDown, kMousePointerId, {30.5f, 40.5f}, 1)},
         {Pointer(T::PointerMove, kMousePointerId, {30.5f, 40.5f}), Pointer(T::PointerDown, kMousePointerId, {30.5f, 40.5f}, 1)}},
        {"fingers keep their place and get small ids in order",
         PointerDevice::Touch,
         {Pointer(T::PointerDown, 0, {320, 180}), Pointer(T::PointerDown, 1, {960, 540}), Pointer(T::PointerMove, 0, {330, 190})},
         {Pointer(T::PointerDown, 0, {320, 180}), Pointer(T::PointerDown, 1, {960, 540}), Pointer(T::PointerMove, 0, {330, 190})}},
    };
    ScreenSize size(1280, 720);
    for (const Case& c : cases) {
        // A new engine for each case starts with an empty queue; the reference taken from it is
        // good only as long as the engine lives.
        Engine engine;
        auto& queue = engine.GetSystem<InputEventQueue>();
        DeviceInputRoute route(c.device);
        route.Deliver(c.sent, queue);
        const auto& got = queue.Events();
        // Equal sizes are needed before the loop indexes both lists with the same k.
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (size_t k = 0; k < got.size(); ++k) {
            EXPECT_EQ(got[k].type, c.expected[k].type) << c.name << " #" << k;
            EXPECT_EQ(got[k].pointerId, c.expected[k].pointerId) << c.name << " #" << k;
            EXPECT_EQ(got[k].button, c.expected[k].button) << c.name << " #" << k;
            // SDL holds a finger's place as a fraction of the window, so 190 of 720 travels as
            // 0.26388... and comes back only nearly as 190.
            EXPECT_NEAR(got[k].position.x, c.expected[k].position.x, 1e-3f) << c.name << " #" << k;
            EXPECT_NEAR(got[k].position.y, c.expected[k].position.y, 1e-3f) << c.name << " #" << k;
        }
    }
}

// All events go out in one delivery, and the queue is then sorted by type. The order among the
// keys is checked, but not the order between keys, text and wheel.
TEST(SystemEvents, KeysTextAndWheelSurviveTheRoundTrip) {
    ScreenSize size(1024, 768);
    Engine engine;
    auto& queue = engine.GetSystem<InputEventQueue>();
    DeviceInputRoute route(PointerDevice::Touch);
    std::vector<InputEvent> sent;
    for (KeyCode key : {KeyCode::Escape, KeyCode::Back, KeyCode::Q, KeyCode::Alpha7, KeyCode::F3, KeyCode::RightAlt}) {
        InputEvent e;
        e.type = T::KeyDown;
        e.key = key;
        sent.push_back(e);
    }
    // Longer than SDL carries in one text event, with a character across the cut.
    InputEvent text;
    text.type = T::TextInput;
    // The fifteen Japanese characters alone take 45 bytes in UTF-8, while SDL2's text event has
    // room for 32 with the terminator.
    text.text = "おなまえは  たろう  です。よろしく";
    sent.push_back(text);
    InputEvent wheel;
    wheel.type = T::Scroll;
    wheel.pointerId = kMousePointerId;
    wheel.delta = {0, -1.5f};
    sent.push_back(wheel);
    route.Deliver(sent, queue);

    std::vector<KeyCode> keys;
    std::string typed;
    glm::vec2 scrolled{0};
    for (const InputEvent& e : queue.Events()) {
        if (e.type == T::KeyDown) keys.push_back(e.key);
        // The text may arrive in several events, so the pieces are joined in order; a character
        // cut in two on the way would make the result differ.
        if (e.type == T::TextInput) typed += e.text;
        if (e.type == T::Scroll) scrolled += e.delta;
    }
    EXPECT_EQ(keys, (std::vector<KeyCode>{KeyCode::Escape, KeyCode::Back, KeyCode::Q, KeyCode::Alpha7, KeyCode::F3, KeyCode::RightAlt}));
    EXPECT_EQ(typed, text.text);
    // Exact comparison works because -1.5 has an exact float form.
    EXPECT_EQ(scrolled, glm::vec2(0, -1.5f));
}

// A scripted press with the mouse is a click and a touch at once, frame by frame, as with a real mouse.
TEST(SystemEvents, ScriptedMouseStrokeIsATouchForTheFramesItIsHeld) {
    ScreenSize size(1280, 720);
    Engine engine;
    UITestInput::PlayAs(PointerDevice::Mouse);
    UITestInput::Press({100.5f, 100.5f}, 0, 0);
    UITestInput::MoveTo({150.5f, 120.5f}, 0, 1);
    UITestInput::Release({150.5f, 120.5f}, 0, 2);
    std::vector<TouchPhase> phases;
    // The fourth step goes past the release: a touch still there would add a fourth phase and fail
    // the comparison below.
    for (int frame = 0; frame < 4; ++frame) {
        engine.Step();
        if (Input::touchCount() == 1) phases.push_back(Input::GetTouch(0).phase);
        if (frame == 0) {
            EXPECT_TRUE(Input::GetMouseButtonDown(0));
            // GetTouch(0) needs a touch to exist, so a wrong count ends the test here.
            ASSERT_EQ(Input::touchCount(), 1);
            EXPECT_EQ(Input::GetTouch(0).fingerId, kMousePointerId);
        }
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_EQ(Input::mousePosition(), glm::vec3(150.5f, 120.5f, 0));
}
