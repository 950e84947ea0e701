#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <vector>
#include "Platform/App/InputEvents.h"
#include "Platform/Core/Engine.h"

namespace Platform {

class DeviceInputRoute;
class EventSystem;
class IRaycaster;

// Internal: the per-engine step that runs the current event system in the Input phase, the registry
// of event systems and ray casters, and the scripted input of UITestInput (each later frame's events
// are queued at the end of the frame before, after the input queue has been cleared).
class UIEventDriver final : public EngineSystem {
public:
    UIEventDriver();
    ~UIEventDriver() override;
    static UIEventDriver* Get();
    static UIEventDriver* Ensure();

    void OnPhase(FramePhase phase) override;

    std::vector<EventSystem*> systems;
    std::vector<IRaycaster*> raycasters;
    // Frame k (from 0, the next frame) of scripted events.
    void Schedule(int frame, InputEvent e);
    bool HasScript() const { return !m_script.empty(); }
    // Scripted events go through SDL's queue and the app's own translation, as that device sends them;
    // empty: straight into the input queue.
    void RouteThroughDevice(std::optional<PointerDevice> device);

private:
    void Deliver(std::vector<InputEvent> events);
    std::deque<std::vector<InputEvent>> m_script;
    std::unique_ptr<DeviceInputRoute> m_route;
};

}  // namespace Platform
