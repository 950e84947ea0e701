/*
 * Folds the queued events of a frame into key sets, mouse bits and a touch list, and answers the
 * free query functions from them. Each query goes through State(), which syncs first, so callers
 * need not care whether the Input phase has run yet. Down, up, scroll and text last one frame,
 * while held keys, held buttons, the mouse position and live touches carry over. The queue has to
 * be filled before the first sync of a frame, since later syncs in that frame return early.
 */
#include "Platform/App/Input.h"

#include <algorithm>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Time.h"

namespace Platform {

namespace {
InputState& State() {
    auto& state = Engine::Current().GetSystem<InputState>();
    state.Sync();
    return state;
}
}  // namespace

namespace Input {
bool GetKeyDown(KeyCode key) { return State().KeyDown(key); }
bool GetKey(KeyCode key) { return State().Key(key); }
bool GetKeyUp(KeyCode key) { return State().KeyUp(key); }
bool GetMouseButtonDown(int button) { return State().MouseDown(button); }
bool GetMouseButton(int button) { return State().Mouse(button); }
bool GetMouseButtonUp(int button) { return State().MouseUp(button); }
glm::vec3 mousePosition() { return glm::vec3(State().MousePosition(), 0.0f); }
glm::vec2 mouseScrollDelta() { return State().Scroll(); }
int touchCount() { return static_cast<int>(State().Touches().size()); }
// The reference is to the live list, whose contents change at the next frame's sync; copy it to
// keep a frame's touches.
const std::vector<Touch>& touches() { return State().Touches(); }
const std::string& inputString() { return State().Text(); }
Touch GetTouch(int index) {
    const auto& all = State().Touches();
    if (index < 0 || index >= static_cast<int>(all.size())) throw IndexOutOfRangeException();
    return all[static_cast<size_t>(index)];
}
}  // namespace Input

void InputState::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input) Sync();
}

// The frame number is stored before Advance runs, so the events are folded in once however many
// queries follow. m_frame starts at -1, which lets frame 0 through.
void InputState::Sync() {
    int frame = Time::frameCount();
    if (frame == m_frame) return;
    m_frame = frame;
    Advance(Engine::Current().GetSystem<InputEventQueue>().Events());
}

bool InputState::Has(const std::vector<KeyCode>& set, KeyCode k) { return std::find(set.begin(), set.end(), k) != set.end(); }

void InputState::Press(KeyCode k) {
    if (!Has(m_down, k)) m_down.push_back(k);
    if (!Has(m_held, k)) m_held.push_back(k);
}

// Only the held set loses the key. A key pressed and released within one frame reads as down and
// up but not as held.
void InputState::Release(KeyCode k) {
    if (!Has(m_up, k)) m_up.push_back(k);
    std::erase(m_held, k);
}

void InputState::Advance(const std::vector<InputEvent>& events) {
    m_down.clear();
    m_up.clear();
    m_mouseDown = m_mouseUp = 0;
    m_scroll = glm::vec2(0.0f);
    m_text.clear();
    // An ended touch stays listed for the frame in which it ended and goes here, at the start of
    // the next one.
    std::erase_if(m_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : m_touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }

    for (const InputEvent& e : events) {
        using T = InputEvent::Type;
        switch (e.type) {
            case T::KeyDown:
                // Repeats are skipped so that holding a key reports it as down only in the frame
                // of the press.
                if (e.repeat) break;
                Press(e.key);
                if (e.key == KeyCode::Back) Press(KeyCode::Escape);
                break;
            case T::KeyUp:
                Release(e.key);
                if (e.key == KeyCode::Back) Release(KeyCode::Escape);
                break;
            case T::Scroll: m_scroll += e.delta; break;
            case T::TextInput: m_text += e.text; break;
            case T::TextEditing: break;
            case T::PointerDown:
            case T::PointerUp:
            case T::PointerMove:
            case T::PointerCancel: {
                bool mouse = e.pointerId == kMousePointerId || e.pointerId == 0;
                int button = e.pointerId == kMousePointerId ? e.button : 0;
                if (mouse) {
                    m_mousePosition = e.position;
                    // Button 2 gives bit 4; a button outside 0 to 7 gives no bit and changes
                    // nothing.
                    uint8_t bit = static_cast<uint8_t>(button >= 0 && button < 8 ? 1u << button : 0u);
                    if (e.type == T::PointerDown) {
                        m_mouseDown |= bit;
                        m_mouseHeld |= bit;
                    } else if (e.type == T::PointerUp || e.type == T::PointerCancel) {
                        m_mouseUp |= bit;
                        m_mouseHeld &= static_cast<uint8_t>(~bit);
                    }
                }
                // The left button held down is a finger too, so touch readers work with a mouse.
                if (e.pointerId == kMousePointerId && (!e.asTouch || (e.type != T::PointerMove && e.button != 0))) break;
                auto it = std::find_if(m_touches.begin(), m_touches.end(), [&](const Touch& t) { return t.fingerId == e.pointerId; });
                if (e.type == T::PointerDown) {
                    if (it == m_touches.end()) it = m_touches.insert(m_touches.end(), Touch{e.pointerId, e.position, {}, TouchPhase::Began});
                    else *it = Touch{e.pointerId, e.position, {}, TouchPhase::Began};
                    break;
                }
                // A move without a press, such as a hovering mouse, has no touch to update.
                if (it == m_touches.end()) break;
                // Several moves in one frame add up: from x 10 to 14 to 20 leaves a delta of 10.
                it->deltaPosition += e.position - it->position;
                it->position = e.position;
                if (e.type == T::PointerMove) {
                    // Began survives moves in the same frame, so readers still see the touch
                    // start.
                    if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
                } else {
                    it->phase = e.type == T::PointerUp ? TouchPhase::Ended : TouchPhase::Canceled;
                }
                break;
            }
        }
    }
}

}  // namespace Platform
