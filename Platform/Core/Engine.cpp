#include "Platform/Core/Engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/FrameClock.h"
#include "Platform/Core/Heap.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Tasks/WorkerActivity.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Time.h"
#include "Platform/Tasks/TaskScheduler.h"

namespace Platform {

namespace {
Engine* g_engine = nullptr;
constexpr uint8_t kBits[3] = {Component::kUpdate, Component::kLateUpdate, Component::kFixedUpdate};

}  // namespace

Engine::Engine() : Engine(Settings{}) {}

Engine::Engine(Settings settings) : m_settings(settings) {
    Heap::UseOneArena();
    m_previous = g_engine;
    g_engine = this;
    m_scheduler = std::make_unique<TaskScheduler>();
    TaskScheduler::SetCurrent(m_scheduler.get());
    m_scenes = std::make_unique<SceneManager>();
    m_lastTicks = FrameClock::Now(*this);
}

Engine::~Engine() {
    m_playing = false;
    // Work still on the worker threads posts its way back first; the cancel passes below drain that.
    m_scheduler->StopWorkers();
    // Unwind waiting coroutines while their objects still exist, then tear the world down: those that wait
    // on a system (a tween's end) are ended by it here, not when it goes after the objects are freed.
    for (int i = 0; i < 8 && m_scheduler->CancelAll() > 0; ++i) {}
    for (auto& system : m_systems) system->OnStopping();
    for (int i = 0; i < 8 && m_scheduler->CancelAll() > 0; ++i) {}
    m_scenes->DestroyAll();
    for (int i = 0; i < 8 && m_scheduler->CancelAll() > 0; ++i) {}
    m_scenes.reset();
    FreeDestroyed();
    // Lookups during teardown find nothing rather than a system being destroyed.
    m_systemIndex.clear();
    while (!m_systems.empty()) {
        auto last = std::move(m_systems.back());
        m_systems.pop_back();
        last.reset();
    }
    m_scheduler->CancelAll();
    TaskScheduler::SetCurrent(m_previous ? &m_previous->Scheduler() : nullptr);
    m_scheduler.reset();
    g_engine = m_previous;
}

Engine& Engine::Current() {
    if (!g_engine) throw InvalidOperationException("No engine is running.");
    return *g_engine;
}

Engine* Engine::CurrentOrNull() { return g_engine; }

void Engine::AdvanceClock() {
    int64_t now = FrameClock::Now(*this);
    double wall = (now - m_lastTicks) / 1e9;
    m_lastTicks = now;
    m_clock.realtime += wall;
    const bool onWallClock = !m_settings.fixedFrameStep || FrameClock::IsDriven(*this);
    double dt = onWallClock ? std::min(wall, 1.0 / 3.0) : *m_settings.fixedFrameStep;
    m_clock.unscaledDeltaTime = static_cast<float>(dt);
    m_clock.deltaTime = static_cast<float>(dt * m_clock.timeScale);
    m_clock.unscaledTime += dt;
    m_clock.time += dt * m_clock.timeScale;
    m_clock.frameCount++;
}

void Engine::RunPhase(FramePhase phase) {
    for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i]->OnPhase(phase);
}

void Engine::Step() {
    if (m_inFrame) throw InvalidOperationException("Engine::Step called from inside a frame.");
    // A failing callback must not leave the engine thinking a frame still runs.
    struct FrameScope {
        Engine& e;
        explicit FrameScope(Engine& engine) : e(engine) { e.m_inFrame = true; }
        ~FrameScope() {
            e.m_inFrame = false;
            e.FreeDestroyed();
        }
    } frame(*this);
    AdvanceClock();
    RunPhase(FramePhase::Input);
    RunStarts();
    CallList(0);
    m_scheduler->Run(PlayerLoopTiming::Update);
    RunPhase(FramePhase::Update);
    RunPhase(FramePhase::AfterUpdate);

    m_clock.fixedAccumulator += m_clock.deltaTime;
    int steps = 0;
    // Inside the fixed step deltaTime reads as the fixed step, so waits and code there count fixed time.
    const float frameDelta = m_clock.deltaTime;
    m_clock.deltaTime = static_cast<float>(m_settings.fixedDeltaTime);
    while (m_clock.fixedAccumulator + 1e-9 >= m_settings.fixedDeltaTime && steps < 5) {
        m_clock.fixedAccumulator -= m_settings.fixedDeltaTime;
        ++steps;
        CallList(2);
        m_scheduler->Run(PlayerLoopTiming::FixedUpdate);
        RunPhase(FramePhase::Physics);
    }
    m_clock.deltaTime = frameDelta;
    if (steps == 5) m_clock.fixedAccumulator = 0;

    CallList(1);
    m_scheduler->Run(PlayerLoopTiming::LateUpdate);
    RunPhase(FramePhase::LateUpdate);
    RunPhase(FramePhase::Render);
    FlushDestroyQueue();
    RunPhase(FramePhase::EndOfFrame);
    m_scenes->RunPendingLoads();
}

void Engine::KeepUntilFrameEnd(std::unique_ptr<Node> node) { m_deadNodes.push_back(std::move(node)); }
void Engine::KeepUntilFrameEnd(std::unique_ptr<Component> component) { m_deadComponents.push_back(std::move(component)); }

void Engine::FreeDestroyed() {
    // Freeing may destroy more (destructors of components); take the lists first.
    while (!m_deadNodes.empty() || !m_deadComponents.empty()) {
        auto nodes = std::move(m_deadNodes);
        auto comps = std::move(m_deadComponents);
        m_deadNodes.clear();
        m_deadComponents.clear();
        comps.clear();
        nodes.clear();
    }
}

bool Engine::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        Step();
    }
    // Frames step far faster than workers run: past the bound the wait goes on while worker jobs are
    // busy (a loaded machine), then a few frames more so their results reach the main thread, and never
    // longer than a minute.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    int afterWorkers = 0;
    while (!predicate()) {
        if (PendingWorkerJobs() == 0 && ++afterWorkers > 3) return false;
        if (std::chrono::steady_clock::now() > giveUp) return false;
        Step();
    }
    return true;
}

void Engine::RunStarts() {
    // Components made inside Start get theirs in the same pass, so nothing updates before it starts.
    for (int round = 0; round < 16 && !m_pendingStart.empty(); ++round) {
        auto pending = std::move(m_pendingStart);
        m_pendingStart.clear();
        for (auto& ref : pending) {
            Component* c = ref.Get();
            if (!c || c->m_started || !c->m_enabledCalled) continue;
            c->m_started = true;
            c->Start();
        }
    }
}

void Engine::CallList(int which) {
    auto& list = m_calls[which];
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c || !c->m_started) continue;
        switch (which) {
            case 0: c->Update(); break;
            case 1: c->LateUpdate(); break;
            default: c->FixedUpdate(); break;
        }
        // A type without its own hook leaves the list after its first (empty) call.
        if (list[i] == c && (c->m_defaults & kBits[which])) {
            list[i] = nullptr;
            c->m_updateSlot[which] = -1;
            ++m_callHoles[which];
        }
    }
    if (m_callHoles[which] > 64 && m_callHoles[which] * 2 > static_cast<int>(list.size())) {
        size_t out = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) continue;
            list[out] = list[i];
            list[out]->m_updateSlot[which] = static_cast<int>(out);
            ++out;
        }
        list.resize(out);
        m_callHoles[which] = 0;
    }
}

void Engine::RegisterEnabled(Component* c) {
    for (int i = 0; i < 3; ++i) {
        if ((c->m_defaults & kBits[i]) || c->m_updateSlot[i] >= 0) continue;
        c->m_updateSlot[i] = static_cast<int>(m_calls[i].size());
        m_calls[i].push_back(c);
    }
}

void Engine::UnregisterEnabled(Component* c) {
    for (int i = 0; i < 3; ++i) {
        int slot = c->m_updateSlot[i];
        if (slot < 0) continue;
        m_calls[i][slot] = nullptr;
        c->m_updateSlot[i] = -1;
        ++m_callHoles[i];
    }
}

void Engine::QueueStart(Component* c) { m_pendingStart.emplace_back(c); }
void Engine::QueueDestroy(Node* n) { m_destroyNodes.emplace_back(n); }
void Engine::QueueDestroy(Component* c) { m_destroyComponents.emplace_back(c); }

void Engine::FlushDestroyQueue() {
    for (int round = 0; round < 16 && (!m_destroyNodes.empty() || !m_destroyComponents.empty()); ++round) {
        auto comps = std::move(m_destroyComponents);
        m_destroyComponents.clear();
        for (auto& r : comps)
            if (auto* c = r.Get()) DestroyImmediate(c);
        auto nodes = std::move(m_destroyNodes);
        m_destroyNodes.clear();
        for (auto& r : nodes)
            if (auto* n = r.Get()) DestroyImmediate(n);
    }
}

template <class F>
void Engine::ForEachActiveComponent(F&& f) {
    std::vector<Ref<Component>> targets;
    for (Scene* s : m_scenes->AllScenes())
        for (Node* root : s->GetRootNodes())
            root->VisitDepthFirst(false, [&](const Node& n) {
                for (auto& c : n.Components())
                    if (c->IsActiveAndEnabled()) targets.emplace_back(c.get());
                return false;
            });
    for (auto& r : targets)
        if (auto* c = r.Get(); c && c->IsActiveAndEnabled()) f(c);
}

void Engine::NotifyFocus(bool hasFocus) { ForEachActiveComponent([&](Component* c) { c->OnApplicationFocus(hasFocus); }); }
void Engine::NotifyPause(bool paused) { ForEachActiveComponent([&](Component* c) { c->OnApplicationPause(paused); }); }
void Engine::NotifyQuit() { ForEachActiveComponent([&](Component* c) { c->OnApplicationQuit(); }); }

// Time ------------------------------------------------------------------------------------------

namespace Time {
static Engine::Clock& C() { return Engine::Current().GetClock(); }
float deltaTime() { return C().deltaTime; }
float unscaledDeltaTime() { return C().unscaledDeltaTime; }
float fixedDeltaTime() { return static_cast<float>(Engine::Current().GetSettings().fixedDeltaTime); }
void SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds))
        throw ArgumentOutOfRangeException("the fixed time step must be positive and finite, not " + std::to_string(seconds));
    // The settings are the engine's own record; this is their one writer after construction.
    const_cast<Engine::Settings&>(Engine::Current().GetSettings()).fixedDeltaTime = seconds;
}
double time() { return C().time; }
double unscaledTime() { return C().unscaledTime; }
double realtimeSinceStartup() { return C().realtime; }
int frameCount() { return C().frameCount; }
float timeScale() { return C().timeScale; }
void SetTimeScale(float scale) { C().timeScale = scale; }
}  // namespace Time

namespace detail {
int FrameCount() { return Engine::Current().GetClock().frameCount; }
double DeltaTime(bool unscaled) {
    auto& c = Engine::Current().GetClock();
    return unscaled ? c.unscaledDeltaTime : c.deltaTime;
}
}  // namespace detail

}  // namespace Platform
