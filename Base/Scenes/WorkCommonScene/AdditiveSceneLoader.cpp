/*
 * Loads a scene additively and catches its root through the scene-loaded event. LoadAsync
 * subscribes a handler before it starts the load; the handler picks the first matching root when
 * the scene of that name arrives, and LoadAsync reads it once the load is over. The handler's
 * lifetime is that of the LoadAsync coroutine, which ends the subscription on success, failure and
 * cancellation alike.
 */
#include "Base/Scenes/WorkCommonScene/AdditiveSceneLoader.h"
#include <cstdint>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"

namespace MyProject::WorkCommon {

namespace {

// Leaves the scene-loaded event however the load ends.
class OneTimeSceneLoadedHandler final {
public:
    OneTimeSceneLoadedHandler(Platform::SceneManager& scenes, std::string sceneName, std::function<bool(const Platform::Node&)> isRoot)
        : m_scenes(scenes), m_sceneName(std::move(sceneName)), m_isRoot(std::move(isRoot)) {
        // The subscription holds this, so the handler must stay at one address; that is why
        // copying is deleted below.
        m_id = m_scenes.sceneLoaded.Subscribe([this](Platform::Scene* scene, Platform::LoadSceneMode) { OnLoaded(scene); });
    }
    ~OneTimeSceneLoadedHandler() { Remove(); }
    OneTimeSceneLoadedHandler(const OneTimeSceneLoadedHandler&) = delete;
    OneTimeSceneLoadedHandler& operator=(const OneTimeSceneLoadedHandler&) = delete;

    Platform::Node* Root() const { return m_root.Get(); }

private:
    void OnLoaded(Platform::Scene* scene) {
        // A scene loaded by someone else in between is not ours to take.
        if (scene == nullptr || scene->Name() != m_sceneName) return;
        // Unsubscribes on the first scene of this name, even when none of its roots match, so a
        // later load of the same name cannot change the result.
        Remove();
        m_isHandled = true;
        for (Platform::Node* root : scene->GetRootNodes()) {
            if (root != nullptr && m_isRoot(*root)) {
                m_root = root;
                return;
            }
        }
    }
    void Remove() {
        // Zero means not subscribed. Remove runs from OnLoaded and again from the destructor, and
        // the second call does nothing.
        if (m_id == 0) return;
        m_scenes.sceneLoaded.Unsubscribe(m_id);
        m_id = 0;
    }

    Platform::SceneManager& m_scenes;
    std::string m_sceneName;
    std::function<bool(const Platform::Node&)> m_isRoot;
    uint64_t m_id = 0;
    bool m_isHandled = false;
    // Reads as null if the root is destroyed before LoadAsync resumes, which then ends as
    // cancelled, just as with no match.
    Platform::Ref<Platform::Node> m_root;
};

}  // namespace

Platform::Task<Platform::Node*> AdditiveSceneLoader::LoadAsync(std::string sceneName, std::function<bool(const Platform::Node&)> isRoot) {
    Platform::SceneManager& scenes = Platform::Engine::Current().Scenes();
    // Must exist before the load starts, or the event could be missed. The name is copied here
    // because the load needs it too.
    OneTimeSceneLoadedHandler handler(scenes, sceneName, std::move(isRoot));
    Platform::Task<> load = scenes.LoadSceneAsync(sceneName, Platform::LoadSceneMode::Additive);
    co_await std::move(load);
    Platform::Node* root = handler.Root();
    if (root == nullptr) throw Platform::OperationCanceledException();
    co_return root;
}

}  // namespace MyProject::WorkCommon
