#pragma once
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>
#include "Platform/App/InputEvents.h"

union SDL_Event;

namespace Platform {

// What the events point at: the window in points (SDL's mouse coordinates) and in pixels (the screen).
struct EventSurface {
    float width = 0, height = 0;
    float pixelWidth = 0, pixelHeight = 0;
};

// The one road from SDL's event queue to the engine. Input becomes InputEvents in screen pixels from the
// bottom-left; everything else (quit, window and app events) goes to the caller. The app's loop pumps it
// before each frame, and tests that play as a device push SDL events and pump them the same way.
class SystemEvents {
public:
    // Every pending SDL event, in order; how many there were.
    int Pump(InputEventQueue& queue, const EventSurface& surface, const std::function<void(const SDL_Event&)>& other);
    // One event; false when it is not input (SDL's mouse copy of a touch is input, and dropped).
    bool Translate(const SDL_Event& e, InputEventQueue& queue, const EventSurface& surface);

private:
    // Finger ids from SDL are arbitrary; the app sees small ones, reused as fingers lift.
    int FingerId(int64_t sdlId, bool create);
    std::unordered_map<int64_t, int> m_fingers;
};

// Pushes the SDL events a device would send for e on SDL's queue (a mouse moves to where it presses).
// Needs SDL's event subsystem; throws InvalidOperationException when SDL refuses an event.
void PushAsDeviceEvents(const InputEvent& e, PointerDevice device, const EventSurface& surface);

// Scripted input (tests, automatic play) sent the long way round: pushed on SDL's queue as the device
// would send it and read back by the app's own pump, at the screen's size. Holds SDL's event subsystem.
class DeviceInputRoute {
public:
    explicit DeviceInputRoute(PointerDevice device);
    ~DeviceInputRoute();
    DeviceInputRoute(const DeviceInputRoute&) = delete;
    DeviceInputRoute& operator=(const DeviceInputRoute&) = delete;

    PointerDevice Device() const { return m_device; }
    void Deliver(const std::vector<InputEvent>& events, InputEventQueue& queue);

private:
    PointerDevice m_device;
    SystemEvents m_system;
};

}  // namespace Platform
