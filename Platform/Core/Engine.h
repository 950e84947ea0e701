#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>
#include "Platform/Core/Event.h"
#include "Platform/Core/Ref.h"

namespace Platform {

class Component;
class Node;
class SceneManager;
class TaskScheduler;

// Steps of one frame, in order. Systems (tweens, physics, rendering, input) hook into them.
enum class FramePhase { Input, Update, AfterUpdate, Physics, LateUpdate, Render, EndOfFrame };

// A per-engine service that takes part in the frame loop.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnPhase(FramePhase /*phase*/) {}
    // The engine is about to tear its world down: end what waits on the world's objects while they still exist.
    virtual void OnStopping() {}
};

// The running world: scenes, frame clock, component call lists, deferred destruction, systems.
// One engine runs at a time; tests create one per case.
class Engine {
public:
    struct Settings {
        // Seconds per frame when stepping with a fixed clock (headless, tests); empty for the wall clock.
        std::optional<double> fixedFrameStep = 1.0 / 60.0;
        double fixedDeltaTime = 1.0 / 60.0;
        int targetFrameRate = 60;
    };

    Engine();
    explicit Engine(Settings settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    // Runs one frame.
    void Step();
    void Step(int frames) { for (int i = 0; i < frames; ++i) Step(); }
    // Steps until the predicate holds; false when maxFrames passed first.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames = 6000);
    bool InFrame() const { return m_inFrame; }

    SceneManager& Scenes() { return *m_scenes; }
    TaskScheduler& Scheduler() { return *m_scheduler; }

    template <class T> T& GetSystem() {
        auto it = m_systemIndex.find(typeid(T));
        if (it != m_systemIndex.end()) return static_cast<T&>(*m_systems[it->second]);
        m_systems.push_back(std::make_unique<T>());
        m_systemIndex.emplace(typeid(T), m_systems.size() - 1);
        return static_cast<T&>(*m_systems.back());
    }
    template <class T> T* FindSystem() {
        auto it = m_systemIndex.find(typeid(T));
        return it == m_systemIndex.end() ? nullptr : static_cast<T*>(m_systems[it->second].get());
    }

    // Clock.
    const Settings& GetSettings() const { return m_settings; }
    int TargetFrameRate() const { return m_settings.targetFrameRate; }
    void SetTargetFrameRate(int fps) { m_settings.targetFrameRate = fps; }
    bool IsPlaying() const { return m_playing; }

    // App notices, sent to every active component.
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool paused);
    void NotifyQuit();
    void NotifyLowMemory() { lowMemory.Invoke(); }
    Event<> lowMemory;
    bool QuitRequested() const { return m_quitRequested; }
    void RequestQuit() { m_quitRequested = true; }

    // Internal: component registration by nodes.
    void RegisterEnabled(Component* c);
    void UnregisterEnabled(Component* c);
    void QueueStart(Component* c);
    void QueueDestroy(Node* n);
    void QueueDestroy(Component* c);
    void FlushDestroyQueue();
    // Destroyed objects are freed at the end of the frame (or at shutdown), so callers up the stack stay valid.
    void KeepUntilFrameEnd(std::unique_ptr<Node> node);
    void KeepUntilFrameEnd(std::unique_ptr<Component> component);

    struct Clock {
        double time = 0, unscaledTime = 0, realtime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
        double fixedAccumulator = 0;
        int frameCount = 0;
    };
    Clock& GetClock() { return m_clock; }

private:
    void AdvanceClock();
    void FreeDestroyed();
    void RunPhase(FramePhase phase);
    void RunStarts();
    void CallList(int which);
    template <class F> void ForEachActiveComponent(F&& f);

    Settings m_settings;
    Clock m_clock;
    bool m_inFrame = false;
    bool m_playing = true;
    bool m_quitRequested = false;
    int64_t m_lastTicks = 0;
    std::unique_ptr<TaskScheduler> m_scheduler;
    std::unique_ptr<SceneManager> m_scenes;
    std::vector<std::unique_ptr<EngineSystem>> m_systems;
    std::unordered_map<std::type_index, size_t> m_systemIndex;
    std::vector<Component*> m_calls[3];  // Update, LateUpdate, FixedUpdate; nullptr marks a hole
    int m_callHoles[3] = {0, 0, 0};
    std::vector<Ref<Component>> m_pendingStart;
    std::vector<Ref<Node>> m_destroyNodes;
    std::vector<Ref<Component>> m_destroyComponents;
    std::vector<std::unique_ptr<Node>> m_deadNodes;
    std::vector<std::unique_ptr<Component>> m_deadComponents;
    Engine* m_previous = nullptr;
};

}  // namespace Platform
