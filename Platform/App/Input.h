#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Platform/App/InputEvents.h"

namespace Platform {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

// This frame's keys, mouse and touches, derived from the input event queue.
// The phone's back button (KeyCode::Back) also reads as Escape, as apps expect of it.
// The first finger also drives mouse button 0 and the mouse position; the mouse's left button, held,
// is a touch of its own (fingerId kMousePointerId).
namespace Input {
bool GetKeyDown(KeyCode key);
bool GetKey(KeyCode key);
bool GetKeyUp(KeyCode key);
bool GetMouseButtonDown(int button);
bool GetMouseButton(int button);
bool GetMouseButtonUp(int button);
glm::vec3 mousePosition();
glm::vec2 mouseScrollDelta();
int touchCount();
Touch GetTouch(int index);
const std::vector<Touch>& touches();
const std::string& inputString();
}  // namespace Input

// The state behind Input; brought up to date once per frame (in the Input phase, or at the first query).
class InputState final : public EngineSystem {
public:
    void OnPhase(FramePhase phase) override;
    void Sync();

    bool KeyDown(KeyCode k) const { return Has(m_down, k); }
    bool Key(KeyCode k) const { return Has(m_held, k); }
    bool KeyUp(KeyCode k) const { return Has(m_up, k); }
    bool MouseDown(int b) const { return Bit(m_mouseDown, b); }
    bool Mouse(int b) const { return Bit(m_mouseHeld, b); }
    bool MouseUp(int b) const { return Bit(m_mouseUp, b); }
    glm::vec2 MousePosition() const { return m_mousePosition; }
    glm::vec2 Scroll() const { return m_scroll; }
    const std::vector<Touch>& Touches() const { return m_touches; }
    const std::string& Text() const { return m_text; }

private:
    void Advance(const std::vector<InputEvent>& events);
    void Press(KeyCode k);
    void Release(KeyCode k);
    static bool Has(const std::vector<KeyCode>& set, KeyCode k);
    static bool Bit(uint8_t bits, int b) { return b >= 0 && b < 8 && (bits >> b & 1u) != 0; }

    int m_frame = -1;
    std::vector<KeyCode> m_down, m_held, m_up;
    uint8_t m_mouseDown = 0, m_mouseHeld = 0, m_mouseUp = 0;
    glm::vec2 m_mousePosition{0.0f};
    glm::vec2 m_scroll{0.0f};
    std::vector<Touch> m_touches;
    std::string m_text;
};

}  // namespace Platform
