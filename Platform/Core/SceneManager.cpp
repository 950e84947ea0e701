#include "Platform/Core/SceneManager.h"

#include <algorithm>
#include <map>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace Platform {

namespace {
std::map<std::string, SceneBuilder, std::less<>>& Builders() {
    static std::map<std::string, SceneBuilder, std::less<>> builders;
    return builders;
}
}  // namespace

struct SceneManager::Pending {
    std::string name;
    LoadSceneMode mode;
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

void SceneManager::Register(std::string name, SceneBuilder builder) { Builders()[std::move(name)] = std::move(builder); }

bool SceneManager::IsRegistered(std::string_view name) { return Builders().find(name) != Builders().end(); }

Task<> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) throw InvalidOperationException("Scene '" + name + "' is not registered.");
    if (!Engine::Current().InFrame()) {
        DoLoad(name, mode);
        co_return;
    }
    auto pending = std::make_unique<Pending>(Pending{name, mode, {}});
    auto task = pending->done.GetTask();
    m_pending.push_back(std::move(pending));
    co_await task;
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { LoadSceneAsync(name, mode).Forget(); }

void SceneManager::RunPendingLoads() {
    while (!m_pending.empty()) {
        auto p = std::move(m_pending.front());
        m_pending.erase(m_pending.begin());
        try {
            DoLoad(p->name, p->mode);
            p->done.TrySetResult();
        } catch (...) {
            p->done.TrySetException(std::current_exception());
        }
    }
}

void SceneManager::DoLoad(const std::string& name, LoadSceneMode mode) {
    auto it = Builders().find(name);
    if (it == Builders().end()) throw InvalidOperationException("Scene '" + name + "' is not registered.");
    auto scene = std::make_unique<Scene>(name, m_nextHandle++);
    Scene* raw = scene.get();
    Scene* previousActive = mode == LoadSceneMode::Additive ? m_active : nullptr;
    m_active = raw;  // anything created while the old scenes go lands in the new one
    if (mode == LoadSceneMode::Single) {
        auto old = std::move(m_scenes);
        m_scenes.clear();
        for (auto& s : old) {
            s->DestroyAll();
            s->m_loaded = false;
            sceneUnloaded.Invoke(s.get());
        }
    }
    m_scenes.push_back(std::move(scene));
    // Roots of an unloaded scene count as inactive, so nothing wakes while the scene is built.
    it->second(*raw);
    raw->m_loaded = true;
    if (mode == LoadSceneMode::Additive && previousActive) m_active = previousActive;
    std::vector<Node*> waking = raw->GetRootNodes();
    // Roots the builder sent to the keep-alive scene were left asleep too.
    if (m_keepAlive)
        for (Node* root : m_keepAlive->GetRootNodes())
            if (!root->ActiveInHierarchy()) waking.push_back(root);
    std::vector<Ref<Node>> refs(waking.begin(), waking.end());
    for (auto& r : refs)
        if (Node* root = r.Get()) root->UpdateActiveInHierarchy(true);
    sceneLoaded.Invoke(raw, mode);
}

void SceneManager::UnloadScene(Scene* scene) {
    auto it = std::find_if(m_scenes.begin(), m_scenes.end(), [&](auto& s) { return s.get() == scene; });
    if (it == m_scenes.end()) return;
    auto owned = std::move(*it);
    m_scenes.erase(it);
    owned->DestroyAll();
    owned->m_loaded = false;
    if (m_active == scene) m_active = m_scenes.empty() ? nullptr : m_scenes.front().get();
    sceneUnloaded.Invoke(owned.get());
}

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
