/*
 * Owns the loaded scenes and switches between them. A load requested outside a frame goes straight
 * to DoLoad; inside one it waits in m_pending until RunPendingLoads settles its task. DoLoad
 * builds the scene asleep, marks it loaded, wakes its roots and then reports it. A Hidden load
 * leaves the old scenes in place until Show drops them. The keep-alive scene sits outside
 * m_scenes, so unloading passes it by.
 */
#include "Platform/Core/SceneManager.h"

#include <algorithm>
#include <exception>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace Platform {

// A load parked during a frame; done settles the task its caller awaits.
struct SceneManager::Pending {
    std::string name;
    const SceneBuilder* builder;  // a map node's value: a later Register for the name is seen
    LoadSceneMode mode;
    SceneBuilt onBuilt;
    TaskCompletionSource<> done;
};

SceneManager::SceneManager() {
    auto first = std::make_unique<Scene>("Untitled", m_nextHandle++);
    first->m_loaded = true;
    m_active = first.get();
    m_scenes.push_back(std::move(first));
}

SceneManager::~SceneManager() { DestroyAll(); }

void SceneManager::DestroyAll() {
    for (auto& s : m_scenes) s->DestroyAll();
    if (m_keepAlive) m_keepAlive->DestroyAll();
}

void SceneManager::Register(std::string name, SceneBuilder builder) { m_builders[std::move(name)] = std::move(builder); }

bool SceneManager::IsRegistered(std::string_view name) const { return m_builders.find(name) != m_builders.end(); }

Task<> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode, SceneBuilt onBuilt) {
    auto it = m_builders.find(name);
    if (it == m_builders.end()) throw InvalidOperationException("Scene '" + name + "' is not registered.");
    if (!Engine::Current().InFrame()) {
        DoLoad(name, it->second, mode, onBuilt);
        co_return;
    }
    auto pending = std::make_unique<Pending>(Pending{name, &it->second, mode, std::move(onBuilt), {}});
    auto task = pending->done.GetTask();
    m_pending.push_back(std::move(pending));
    co_await task;
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { LoadSceneAsync(name, mode).Forget(); }

void SceneManager::RunPendingLoads() {
    while (!m_pending.empty()) {
        // The entry leaves the queue before it runs, so a builder can queue or cancel loads
        // without touching this one. Loads queued meanwhile run in this same loop, and a failure
        // goes to its own task without stopping the rest.
        auto p = std::move(m_pending.front());
        m_pending.erase(m_pending.begin());
        try {
            DoLoad(p->name, *p->builder, p->mode, p->onBuilt);
            p->done.TrySetResult();
        } catch (...) {
            p->done.TrySetException(std::current_exception());
        }
    }
}

void SceneManager::CancelPendingLoads() {
    // Emptied before any task is cancelled, so a load queued by resumed code stays pending.
    auto pending = std::move(m_pending);
    m_pending.clear();
    for (auto& p : pending) p->done.TrySetCanceled();
}

void SceneManager::UnloadAllBut(Scene* kept) {
    // Scenes leave the list before their callbacks run, so lookups made there no longer find them.
    // This vector keeps each Scene object valid for its sceneUnloaded handlers.
    std::vector<std::unique_ptr<Scene>> old;
    for (auto& s : m_scenes)
        if (s.get() != kept) old.push_back(std::move(s));
    std::erase(m_scenes, nullptr);
    for (auto& s : old) {
        s->DestroyAll();
        s->m_loaded = false;
        sceneUnloaded.Invoke(s.get());
    }
}

void SceneManager::DoLoad(const std::string& name, const SceneBuilder& builder, LoadSceneMode mode, const SceneBuilt& onBuilt) {
    auto scene = std::make_unique<Scene>(name, m_nextHandle++);
    Scene* raw = scene.get();
    raw->m_hidden = mode == LoadSceneMode::Hidden;
    Scene* previousActive = mode == LoadSceneMode::Additive ? m_active : nullptr;
    m_active = raw;  // anything created while the old scenes go lands in the new one
    // Runs before the new scene joins m_scenes, because a null kept takes every entry.
    if (mode == LoadSceneMode::Single) UnloadAllBut(nullptr);
    m_scenes.push_back(std::move(scene));
    // Roots of an unloaded scene count as inactive, so nothing wakes while the scene is built.
    builder(*raw);
    raw->m_loaded = true;
    // Additive hands the active role back before the roots wake, so root nodes created by their
    // callbacks go to the previous scene; Single and Hidden leave the new one active.
    if (mode == LoadSceneMode::Additive && previousActive) m_active = previousActive;
    std::vector<Node*> waking = raw->GetRootNodes();
    // Roots the builder sent to the keep-alive scene were left asleep too.
    if (m_keepAlive)
        for (Node* root : m_keepAlive->GetRootNodes())
            if (!root->ActiveInHierarchy()) waking.push_back(root);
    // Waking one root can run code that destroys another; a weak handle then reads null where a
    // raw pointer would dangle.
    std::vector<Ref<Node>> refs(waking.begin(), waking.end());
    for (auto& r : refs)
        if (Node* root = r.Get()) root->UpdateActiveInHierarchy(true);
    std::exception_ptr builtFailure;
    if (onBuilt) {
        try {
            onBuilt(*raw);
        } catch (...) {
            builtFailure = std::current_exception();
        }
    }
    // The scene is loaded whatever onBuilt did; its failure belongs to the one load that asked for it.
    sceneLoaded.Invoke(raw, mode);
    if (builtFailure) std::rethrow_exception(builtFailure);
}

void SceneManager::Show(Scene* scene) {
    auto it = std::find_if(m_scenes.begin(), m_scenes.end(), [&](auto& s) { return s.get() == scene; });
    if (it == m_scenes.end() || !scene->m_hidden) return;
    // Active before the others unload, so roots their callbacks create survive in it; it still
    // counts as hidden while sceneUnloaded runs.
    m_active = scene;
    UnloadAllBut(scene);
    scene->m_hidden = false;
}

bool SceneManager::HasHiddenScene() const {
    return std::any_of(m_scenes.begin(), m_scenes.end(), [](auto& s) { return s->m_hidden; });
}

void SceneManager::UnloadScene(Scene* scene) {
    auto it = std::find_if(m_scenes.begin(), m_scenes.end(), [&](auto& s) { return s.get() == scene; });
    if (it == m_scenes.end()) return;
    auto owned = std::move(*it);
    m_scenes.erase(it);
    owned->DestroyAll();
    owned->m_loaded = false;
    // Settled before sceneUnloaded runs: the first scene left takes over, or null when none is.
    if (m_active == scene) m_active = m_scenes.empty() ? nullptr : m_scenes.front().get();
    sceneUnloaded.Invoke(owned.get());
}

// Names may repeat; the earliest in the list wins.
Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (auto& s : m_scenes)
        if (s->Name() == name) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneAt(int index) const {
    return index >= 0 && index < static_cast<int>(m_scenes.size()) ? m_scenes[index].get() : nullptr;
}

int SceneManager::SceneCount() const { return static_cast<int>(m_scenes.size()); }

Scene* SceneManager::KeepAliveScene() {
    if (!m_keepAlive) {
        m_keepAlive = std::make_unique<Scene>("DontDestroyOnLoad", m_nextHandle++);
        m_keepAlive->m_loaded = true;
    }
    return m_keepAlive.get();
}

std::vector<Scene*> SceneManager::AllScenes() const {
    std::vector<Scene*> out;
    for (auto& s : m_scenes) out.push_back(s.get());
    if (m_keepAlive) out.push_back(m_keepAlive.get());
    return out;
}

}  // namespace Platform
