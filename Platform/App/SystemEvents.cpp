/*
 * Converts between SDL events and InputEvent in both directions. Pump drains SDL's queue through
 * Translate into the InputEventQueue, and PushAsDeviceEvents puts an InputEvent back on SDL's
 * queue. DeviceInputRoute joins the two, so scripted input takes the same path as input from a
 * device. The directions have to stay inverse to each other in keys, buttons and coordinates.
 * Finger numbers live in m_fingers from a finger's press to its lift.
 */
#include "Platform/App/SystemEvents.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <SDL2/SDL.h>
#include "Platform/Core/Exceptions.h"
#include "Platform/Render/Screen.h"

namespace Platform {

namespace {

// Both ways, so a key scripted in a test arrives as the key the device sends.
constexpr std::array<std::pair<SDL_Keycode, KeyCode>, 21> kNamedKeys{{
    {SDLK_ESCAPE, KeyCode::Escape},     {SDLK_AC_BACK, KeyCode::Back},         {SDLK_RETURN, KeyCode::Return},
    {SDLK_SPACE, KeyCode::Space},       {SDLK_BACKSPACE, KeyCode::Backspace},  {SDLK_DELETE, KeyCode::Delete},
    {SDLK_TAB, KeyCode::Tab},           {SDLK_LEFT, KeyCode::LeftArrow},       {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_UP, KeyCode::UpArrow},        {SDLK_DOWN, KeyCode::DownArrow},       {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},           {SDLK_PAGEUP, KeyCode::PageUp},        {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_LSHIFT, KeyCode::LeftShift},  {SDLK_RSHIFT, KeyCode::RightShift},    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RCTRL, KeyCode::RightControl}, {SDLK_LALT, KeyCode::LeftAlt},        {SDLK_RALT, KeyCode::RightAlt},
}};

// Letters, digits and function keys are mapped by offset, so their runs in KeyCode must stay
// unbroken and in order: SDLK_c is 2 past SDLK_a and gives A + 2, which is C. The keypad's Enter
// maps one way only, as ToSdlKey turns Return into SDLK_RETURN.
KeyCode ToKeyCode(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    if (k == SDLK_KP_ENTER) return KeyCode::Return;
    for (const auto& [sdl, key] : kNamedKeys)
        if (sdl == k) return key;
    return KeyCode::Unknown;
}

SDL_Keycode ToSdlKey(KeyCode key) {
    const int k = static_cast<int>(key);
    if (key >= KeyCode::A && key <= KeyCode::Z) return SDLK_a + (k - static_cast<int>(KeyCode::A));
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9) return SDLK_0 + (k - static_cast<int>(KeyCode::Alpha0));
    if (key >= KeyCode::F1 && key <= KeyCode::F12) return SDLK_F1 + (k - static_cast<int>(KeyCode::F1));
    for (const auto& [sdl, named] : kNamedKeys)
        if (named == key) return sdl;
    return SDLK_UNKNOWN;
}

// SDL counts left 1, middle 2, right 3, so right and middle swap places here. Further buttons only
// shift down by one: SDL's 4 becomes 3.
int ToButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return sdlButton - 1;
    }
}

// Has to undo ToButton, so a change to one needs the same change in the other.
Uint8 ToSdlButton(int button) {
    switch (button) {
        case 0: return SDL_BUTTON_LEFT;
        case 1: return SDL_BUTTON_RIGHT;
        case 2: return SDL_BUTTON_MIDDLE;
        default: return static_cast<Uint8>(button + 1);
    }
}

// Pixels per window point, for example 1600 / 800 = 2. A surface without a size counts as
// unscaled, which avoids a division by zero.
float Scale(float pixels, float points) { return points > 0 ? pixels / points : 1.0f; }

// Only a negative result is a failure; SDL returns 0 for an event that a filter held back.
void Push(SDL_Event& e) {
    e.common.timestamp = SDL_GetTicks();
    if (SDL_PushEvent(&e) < 0) throw InvalidOperationException(std::string("SDL did not take an event: ") + SDL_GetError());
}

// The longest prefix of text that fits size - 1 bytes without cutting a character.
size_t Utf8Prefix(const std::string& text, size_t from, size_t size) {
    // One byte of size is kept for the terminator. If the cut lands on a UTF-8 continuation byte,
    // it moves back to the start of that character: for an a followed by a two-byte letter and
    // size 3, the cut goes from 2 to 1. The result is 0 when not even one character fits.
    size_t end = std::min(text.size(), from + size - 1);
    if (end < text.size())
        while (end > from && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return end - from;
}

// A finger's id on SDL's side: any value not 0, kept apart from small ids.
constexpr SDL_FingerID kFingerBase = 1000;

}  // namespace

int SystemEvents::FingerId(int64_t sdlId, bool create) {
    if (auto it = m_fingers.find(sdlId); it != m_fingers.end()) return it->second;
    // Unknown fingers get -2, since -1 is the mouse's pointer id.
    if (!create) return -2;
    // Takes the lowest number not in use: with 0 and 1 down, lifting 0 makes the next finger 0
    // again.
    int next = 0;
    while (std::any_of(m_fingers.begin(), m_fingers.end(), [&](const auto& f) { return f.second == next; })) ++next;
    m_fingers.emplace(sdlId, next);
    return next;
}

int SystemEvents::Pump(InputEventQueue& queue, const EventSurface& surface, const std::function<void(const SDL_Event&)>& other) {
    int count = 0;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        ++count;
        // The callback gets only what Translate did not recognise, and may be empty. The count
        // covers both kinds.
        if (!Translate(e, queue, surface) && other) other(e);
    }
    return count;
}

// True means the event was dealt with, which includes those dropped on purpose; false is left for
// types not handled here.
bool SystemEvents::Translate(const SDL_Event& e, InputEventQueue& queue, const EventSurface& surface) {
    const float sx = Scale(surface.pixelWidth, surface.width), sy = Scale(surface.pixelHeight, surface.height);
    // Window points (top-left origin) to the centre of the pixel under them, bottom-left origin.
    auto toScreen = [&](float x, float y) { return glm::vec2((x + 0.5f) * sx, surface.pixelHeight - (y + 0.5f) * sy); };
    InputEvent out;
    using T = InputEvent::Type;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            out.type = e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp;
            out.key = ToKeyCode(e.key.keysym.sym);
            out.repeat = e.key.repeat != 0;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches come as finger events; SDL's mouse copies of them would count twice.
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            out.type = e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp;
            out.pointerId = kMousePointerId;
            out.button = ToButton(e.button.button);
            out.position = toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            out.type = T::PointerMove;
            out.pointerId = kMousePointerId;
            out.position = toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            // SDL's y grows downwards, so the vertical step changes sign as well as scale.
            out.delta = {static_cast<float>(e.motion.xrel) * sx, static_cast<float>(-e.motion.yrel) * sy};
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            out.type = T::Scroll;
            out.pointerId = kMousePointerId;
            out.delta = {e.wheel.preciseX, e.wheel.preciseY};
            // A flipped wheel reports opposite signs; turning them back keeps y up for every
            // device setting.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) out.delta = -out.delta;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Only a press may create a number. The lookup comes before the erase, so the lift
            // still carries the finger's number.
            const int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (e.type == SDL_FINGERUP) m_fingers.erase(e.tfinger.fingerId);
            // A move or lift whose press was not seen has no number and goes no further.
            if (id < 0) return true;
            out.type = e.type == SDL_FINGERDOWN ? T::PointerDown : e.type == SDL_FINGERUP ? T::PointerUp : T::PointerMove;
            out.pointerId = id;
            // SDL gives finger positions as fractions of the window from the top left: y 0.25 on a
            // height of 800 becomes 600 from the bottom.
            out.position = {e.tfinger.x * surface.pixelWidth, (1.0f - e.tfinger.y) * surface.pixelHeight};
            out.delta = {e.tfinger.dx * surface.pixelWidth, -e.tfinger.dy * surface.pixelHeight};
            break;
        }
        case SDL_TEXTINPUT:
            out.type = T::TextInput;
            out.text = e.text.text;
            break;
        case SDL_TEXTEDITING:
            out.type = T::TextEditing;
            out.text = e.edit.text;
            out.editStart = e.edit.start;
            out.editLength = e.edit.length;
            break;
        default: return false;
    }
    queue.Push(std::move(out));
    return true;
}

void PushAsDeviceEvents(const InputEvent& in, PointerDevice device, const EventSurface& surface) {
    using T = InputEvent::Type;
    // Undoes the conversion in Translate. At a scale of 2 and a pixel height of 600, window point
    // (10, 0) is pixel (21, 599), and that pixel leads back to (10, 0).
    const float sx = Scale(surface.pixelWidth, surface.width), sy = Scale(surface.pixelHeight, surface.height);
    // Screen pixels back to the window point whose pixel centre they are.
    const float windowX = in.position.x / sx - 0.5f, windowY = (surface.pixelHeight - in.position.y) / sy - 0.5f;
    SDL_Event e;
    // Clears the whole union, so fields not set below are zero. That also keeps a mouse event's
    // source from matching SDL_TOUCH_MOUSEID, which Translate would drop.
    std::memset(&e, 0, sizeof e);
    switch (in.type) {
        case T::KeyDown:
        case T::KeyUp:
            e.type = in.type == T::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.state = in.type == T::KeyDown ? SDL_PRESSED : SDL_RELEASED;
            e.key.repeat = in.repeat ? 1 : 0;
            e.key.keysym.sym = ToSdlKey(in.key);
            Push(e);
            return;
        case T::TextInput:
            // SDL carries text in short pieces.
            for (size_t at = 0; at < in.text.size();) {
                // Text of 40 ASCII letters goes out as 31 and 9, as SDL's field holds 32 bytes
                // with its terminator. InputState appends the pieces again within the frame.
                const size_t n = Utf8Prefix(in.text, at, sizeof e.text.text);
                // Without this, a piece of length 0 would keep the loop from ever advancing.
                if (n == 0) break;
                std::memset(&e, 0, sizeof e);
                e.type = SDL_TEXTINPUT;
                std::memcpy(e.text.text, in.text.data() + at, n);
                Push(e);
                at += n;
            }
            return;
        case T::TextEditing:
            e.type = SDL_TEXTEDITING;
            // A composition too long for the field is cut at a whole character; the cleared event
            // supplies the terminator.
            std::memcpy(e.edit.text, in.text.data(), Utf8Prefix(in.text, 0, sizeof e.edit.text));
            e.edit.start = in.editStart;
            e.edit.length = in.editLength;
            Push(e);
            return;
        case T::Scroll:
            e.type = SDL_MOUSEWHEEL;
            e.wheel.preciseX = in.delta.x;
            e.wheel.preciseY = in.delta.y;
            // SDL carries whole steps beside the precise ones. Translate reads the precise pair,
            // so a scroll of 0.4 survives although it rounds to 0 here.
            e.wheel.x = static_cast<Sint32>(std::lround(in.delta.x));
            e.wheel.y = static_cast<Sint32>(std::lround(in.delta.y));
            e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
            Push(e);
            return;
        case T::PointerDown:
        case T::PointerUp:
        case T::PointerMove:
        case T::PointerCancel: break;
    }
    // Pointer 0 sent as a mouse comes back from Translate with kMousePointerId, not as finger 0.
    const bool mouse = in.pointerId == kMousePointerId || (device == PointerDevice::Mouse && in.pointerId == 0);
    if (mouse) {
        const int button = in.pointerId == kMousePointerId ? in.button : 0;
        // SDL's mouse positions are whole points, so a position returns on a point's centre: at
        // scale 1, x 10.2 becomes 9.7, rounds to 10 and comes back as 10.5.
        const Sint32 x = static_cast<Sint32>(std::lround(windowX)), y = static_cast<Sint32>(std::lround(windowY));
        // A mouse is where it presses before it presses; a cancel is a release for a mouse.
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        Push(e);
        if (in.type == T::PointerMove) return;
        // Motion and button events lay out the same memory differently, so the motion's values
        // must not remain.
        std::memset(&e, 0, sizeof e);
        e.type = in.type == T::PointerDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = ToSdlButton(button);
        e.button.state = in.type == T::PointerDown ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        Push(e);
        return;
    }
    // A cancelled touch has no event of its own in SDL: the finger lifts.
    e.type = in.type == T::PointerDown ? SDL_FINGERDOWN : in.type == T::PointerMove ? SDL_FINGERMOTION : SDL_FINGERUP;
    e.tfinger.touchId = 1;
    // Translate numbers fingers afresh by lowest free number, so pointer 3 pressed alone arrives
    // as finger 0.
    e.tfinger.fingerId = kFingerBase + in.pointerId;
    // Fractions of the surface, as SDL expects; an empty surface gives 0 and avoids a division by
    // zero.
    e.tfinger.x = surface.pixelWidth > 0 ? in.position.x / surface.pixelWidth : 0.0f;
    e.tfinger.y = surface.pixelHeight > 0 ? 1.0f - in.position.y / surface.pixelHeight : 0.0f;
    e.tfinger.pressure = in.type == T::PointerUp || in.type == T::PointerCancel ? 0.0f : 1.0f;
    Push(e);
}

DeviceInputRoute::DeviceInputRoute(PointerDevice device) : m_device(device) {
    // SDL counts the users of a subsystem, so this start is paired with the quit in the
    // destructor. If it fails, the constructor throws and the destructor does not run.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) throw InvalidOperationException(std::string("SDL events: ") + SDL_GetError());
    // Nothing left from before belongs to this run.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

DeviceInputRoute::~DeviceInputRoute() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

// Window and pixel sizes are equal here, so the scale is 1. All events are queued before one pump
// takes them in order; SDL events that Translate does not recognise are discarded, as no callback
// is given.
void DeviceInputRoute::Deliver(const std::vector<InputEvent>& events, InputEventQueue& queue) {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const EventSurface surface{w, h, w, h};
    for (const InputEvent& e : events) PushAsDeviceEvents(e, m_device, surface);
    m_system.Pump(queue, surface, nullptr);
}

}  // namespace Platform
