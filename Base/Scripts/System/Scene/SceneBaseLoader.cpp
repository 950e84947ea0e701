#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include <exception>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject {

std::function<void(Platform::Scene*)> SceneBaseLoader::OnLoaded;

const char* const SceneBaseLoader::FailureMessage =
    "シーン遷移に失敗しました\nワークのシーンの場合は SceneData が WorkSceneData になっているか確認してください";

std::string SceneBaseLoader::SceneNameOf(std::string_view recordTypeName) {
    constexpr size_t kSuffix = 4;  // "Data"
    if (recordTypeName.size() < kSuffix) return {};
    return std::string(recordTypeName.substr(0, recordTypeName.size() - kSuffix));
}

std::string SceneBaseLoader::SceneNameOfType(const std::type_info& sceneType) {
    if (const Platform::TypeInfo* info = Platform::TypeRegistry::Find(std::type_index(sceneType))) return info->name;
    return Platform::ShortTypeName(sceneType);
}

void SceneBaseLoader::StartLoad(const std::string& sceneName, std::function<bool(Platform::Component*)> handOver) {
    LoadRoutine(sceneName, std::move(handOver)).Forget();
}

namespace {

// Removes the scene-loaded handler on every path, unless the engine is gone already.
class LoadedSubscription final {
public:
    LoadedSubscription(Platform::Engine& engine, Platform::TaskCompletionSource<Platform::Scene*> loaded) : m_engine(&engine) {
        m_id = engine.Scenes().sceneLoaded.Subscribe(
            [loaded](Platform::Scene* scene, Platform::LoadSceneMode) mutable { loaded.TrySetResult(scene); });
    }
    ~LoadedSubscription() { Dispose(); }
    LoadedSubscription(const LoadedSubscription&) = delete;
    LoadedSubscription& operator=(const LoadedSubscription&) = delete;
    void Dispose() {
        if (m_engine && Platform::Engine::CurrentOrNull() == m_engine) m_engine->Scenes().sceneLoaded.Unsubscribe(m_id);
        m_engine = nullptr;
    }

private:
    Platform::Engine* m_engine;
    uint64_t m_id = 0;
};

// A load that fails (its builder throws) never raises the notification: end the wait with its failure.
Platform::Task<void> ForwardFailure(Platform::Task<void> load, Platform::TaskCompletionSource<Platform::Scene*> loaded) {
    try {
        co_await load;
    } catch (...) {
        loaded.TrySetException(std::current_exception());
    }
}

Platform::Component* FindRootComponent(Platform::Scene& scene, const std::string& typeName) {
    Platform::Component* found = nullptr;
    for (Platform::Node* root : scene.GetRootNodes()) {
        root->VisitDepthFirst(false, [&](const Platform::Node& n) {
            found = n.GetComponent(typeName);
            return found != nullptr;
        });
        if (found) break;
    }
    return found;
}

}  // namespace

Platform::Task<void> SceneBaseLoader::LoadRoutine(std::string sceneName, std::function<bool(Platform::Component*)> handOver) {
    Platform::TaskCompletionSource<Platform::Scene*> loaded;
    auto block = TapBlocker::Block("SceneBaseLoader");
    Platform::Engine& engine = Platform::Engine::Current();
    // An unknown scene would never report itself loaded; taps must not stay blocked waiting for it.
    if (!Platform::SceneManager::IsRegistered(sceneName)) {
        Platform::Log::Error("Scene '" + sceneName + "' is not registered.");
        co_return;
    }
    LoadedSubscription subscription(engine, loaded);
    ForwardFailure(engine.Scenes().LoadSceneAsync(sceneName, Platform::LoadSceneMode::Single), loaded).Forget();
    // Resumes inside the scene-loaded notification, before any Start of the new scene.
    Platform::Scene* scene = co_await loaded.GetTask();
    subscription.Dispose();
    Platform::Resources::UnloadUnusedAssets();

    Platform::Component* root = scene ? FindRootComponent(*scene, sceneName) : nullptr;
    if (!root || !handOver(root)) {
        Platform::Log::Info(FailureMessage);
        co_return;
    }
    if (OnLoaded) OnLoaded(scene);
}

}  // namespace MyProject
