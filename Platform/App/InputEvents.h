#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Core/Engine.h"

namespace Platform {

// The keys the app reacts to; everything else arrives as Unknown.
enum class KeyCode : uint16_t {
    Unknown = 0,
    Escape, Back, Return, Space, Backspace, Delete, Tab,
    LeftArrow, RightArrow, UpArrow, DownArrow, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

// Pointer id of the mouse; fingers count from 0.
constexpr int kMousePointerId = -1;

// How scripted input reaches the system (SystemEvents.h): pointer 0 as the mouse's left button, or every
// pointer as a finger on a touch screen. Other pointers are fingers either way; the mouse stays the mouse.
enum class PointerDevice : uint8_t { Mouse, Touch };

// One input happening, in screen pixels from the bottom-left.
struct InputEvent {
    enum class Type : uint8_t { PointerDown, PointerUp, PointerMove, PointerCancel, KeyDown, KeyUp, Scroll, TextInput, TextEditing };
    Type type = Type::PointerMove;
    int pointerId = kMousePointerId;
    int button = 0;               // mouse: 0 left, 1 right, 2 middle; fingers: 0
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};        // pointer moves: since the last position; scroll: wheel steps (y up)
    KeyCode key = KeyCode::Unknown;
    bool repeat = false;          // key held down long enough to repeat
    bool asTouch = true;          // mouse left button: whether it also drives a touch (cleared when multi-touch drops it)
    std::string text;             // typed text, or the composition being edited
    int editStart = 0, editLength = 0;
};

// The events of the current frame. The app pushes them before each frame; they stay readable for the
// whole frame and are dropped at its end. Input systems read them in the Input phase or later.
// With multi-touch off, a finger that goes down while another one is held is dropped with everything
// it does until it lifts, so every reader sees one finger at a time. The mouse's left button counts as a
// finger for that rule, but its events are never dropped: a dropped press only stops being a touch.
class InputEventQueue final : public EngineSystem {
public:
    // Also brings up the Input state, so the events are seen even if nothing has asked yet.
    void Push(InputEvent e);
    const std::vector<InputEvent>& Events() const { return m_events; }
    void Clear() { m_events.clear(); }
    void OnPhase(FramePhase phase) override;

    bool MultiTouchEnabled() const { return m_multiTouchOffCount == 0; }

private:
    friend class MultiTouchOffScope;
    std::vector<InputEvent> m_events;
    std::vector<int> m_heldFingers;
    std::vector<int> m_droppedFingers;
    int m_multiTouchOffCount = 0;
};

// Multi-touch is off while any scope lives (a screen keeps one for its lifetime); scopes nest.
class MultiTouchOffScope final {
public:
    MultiTouchOffScope();
    ~MultiTouchOffScope();
    MultiTouchOffScope(const MultiTouchOffScope&) = delete;
    MultiTouchOffScope& operator=(const MultiTouchOffScope&) = delete;
};

}  // namespace Platform
