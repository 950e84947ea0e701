/*
 * Loads scenes by name and gives each new scene's root component its entry data. There are three
 * paths: load at once, load after the fade-out, or build the scene hidden while the fade-out runs
 * and show it afterwards. All of them check the name first and use HandOverTo, and OnLoaded is
 * raised only if the root took the data. The two paths with a fade remember the load generation
 * before they wait and compare it afterwards, which is how CancelLoads reaches them.
 */
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include <cstdint>
#include <exception>
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/Scene/SceneBaseCommon.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Tasks/Waits.h"

namespace MyProject {

Platform::EngineLocal<std::function<void(Platform::Scene*)>> SceneBaseLoader::OnLoaded;

namespace {
// Raised by CancelLoads; a load that began under an older one is dropped after its fade.
Platform::EngineLocal<uint64_t> g_loadGeneration;
}  // namespace

const char* const SceneBaseLoader::FailureMessage =
    "シーン遷移に失敗しました\nワークのシーンの場合は SceneData が WorkSceneData になっているか確認してください";

// The last four characters are cut whatever they are; a name of four characters or fewer gives an
// empty string.
std::string SceneBaseLoader::SceneNameOf(std::string_view recordTypeName) {
    constexpr size_t kSuffix = 4;  // "Data"
    if (recordTypeName.size() < kSuffix) return {};
    return std::string(recordTypeName.substr(0, recordTypeName.size() - kSuffix));
}

// The registered name comes first because the result serves twice: as the scene to load and as the
// component name looked up in it.
std::string SceneBaseLoader::SceneNameOfType(const std::type_info& sceneType) {
    if (const Platform::TypeInfo* info = Platform::TypeRegistry::Find(std::type_index(sceneType))) return info->name;
    return Platform::ShortTypeName(sceneType);
}

namespace {

// Gives the first match in root order, or null when no node has such a component.
Platform::Component* FindRootComponent(Platform::Scene& scene, const std::string& typeName) {
    Platform::Component* found = nullptr;
    for (Platform::Node* root : scene.GetRootNodes()) {
        root->VisitDepthFirst(false, [&](const Platform::Node& n) {
            found = n.GetComponent(typeName);
            return found != nullptr;
        });
        // Without this stop the walk through the next root would overwrite the match.
        if (found) break;
    }
    return found;
}

}  // namespace

// Without a current engine this is false as well, so callers may use Engine::Current() once it has
// returned true.
bool SceneBaseLoader::IsLoadable(const std::string& sceneName) {
    Platform::Engine* engine = Platform::Engine::CurrentOrNull();
    if (engine && engine->Scenes().IsRegistered(sceneName)) return true;
    Platform::Log::Error("Scene '" + sceneName + "' is not registered.");
    return false;
}

void SceneBaseLoader::StartLoad(const std::string& sceneName, HandOver handOver) {
    if (!IsLoadable(sceneName)) return;
    LoadRoutine(sceneName, std::move(handOver)).Forget();
}

void SceneBaseLoader::CancelLoads() {
    // The counter stops loads still waiting on their fade, which the scene manager has not been
    // told about; the call below deals with those it already holds.
    ++g_loadGeneration.Mutable();
    if (Platform::Engine* engine = Platform::Engine::CurrentOrNull()) engine->Scenes().CancelPendingLoads();
}

Platform::Task<void> SceneBaseLoader::FadeThenLoad(std::string sceneName, HandOver handOver) {
    if (!IsLoadable(sceneName)) co_return;
    // Taken before the wait: if it is 3 here and CancelLoads makes it 4 during the fade, the
    // comparison below drops this load.
    const uint64_t generation = g_loadGeneration.Get();
    co_await SceneBaseCommon::FadeOutAsync();
    if (g_loadGeneration.Get() != generation) co_return;
    LoadRoutine(std::move(sceneName), std::move(handOver)).Forget();
}

// Name and hand-over are taken by value so that they live in the coroutine itself; the callback
// refers to them after the caller may have returned.
Platform::Task<void> SceneBaseLoader::LoadRoutine(std::string sceneName, HandOver handOver) {
    // Held until the routine ends, whether it completes or throws.
    auto block = TapBlocker::Block("SceneBaseLoader");
    // The hand-over runs inside the load, after the nodes woke and before any of them starts.
    co_await Platform::Engine::Current().Scenes().LoadSceneAsync(sceneName, Platform::LoadSceneMode::Single, [&](Platform::Scene& scene) {
        Platform::Resources::UnloadUnusedAssets();
        if (HandOverTo(scene, sceneName, handOver) && OnLoaded) OnLoaded(&scene);
    });
}

bool SceneBaseLoader::HandOverTo(Platform::Scene& scene, const std::string& sceneName, const HandOver& handOver) {
    Platform::Component* root = FindRootComponent(scene, sceneName);
    // The order matters: the hand-over runs only when a root was found. The scene stays loaded on
    // failure, just without its data.
    if (!root || !handOver(root)) {
        Platform::Log::Info(FailureMessage);
        return false;
    }
    return true;
}

Platform::Task<void> SceneBaseLoader::BuildUnderFade(std::string sceneName, HandOver handOver) {
    if (!IsLoadable(sceneName)) co_return;
    const uint64_t generation = g_loadGeneration.Get();
    auto block = TapBlocker::Block("SceneBaseLoader");
    Platform::SceneManager& scenes = Platform::Engine::Current().Scenes();
    // Not awaited yet, so that the fade and the build overlap.
    Platform::Task<void> cover = SceneBaseCommon::FadeOutAsync();
    // The scene is remembered by handle, not by pointer, because it may be unloaded during the
    // waits below; it is looked up again before use.
    int builtHandle = 0;
    bool handedOver = false;
    std::exception_ptr failure;
    try {
        co_await scenes.LoadSceneAsync(sceneName, Platform::LoadSceneMode::Hidden, [&](Platform::Scene& scene) {
            builtHandle = scene.Handle();
            handedOver = HandOverTo(scene, sceneName, handOver);
        });
    } catch (...) {
        // Kept for later, since the failure may only be acted on once the screen is covered.
        failure = std::current_exception();
    }
    try {
        co_await std::move(cover);
    } catch (...) {
        // No screen to change under a cover that failed: what was built goes, the old screen stays.
        for (Platform::Scene* scene : scenes.AllScenes())
            if (scene->Handle() == builtHandle && scene->IsHidden()) scenes.UnloadScene(scene);
        throw;
    }
    // A cover asked for before this one may still be coming.
    while (Fade::IsPlaying() && Fade::IsFadeOut()) co_await Platform::NextFrame();
    // A single load made meanwhile has replaced what this one built.
    Platform::Scene* built = nullptr;
    for (Platform::Scene* scene : scenes.AllScenes())
        if (scene->Handle() == builtHandle && scene->IsHidden()) built = scene;
    // After a failed build there may be no scene to find, so only a missing scene without a
    // failure means that another load replaced it.
    if (!failure && !built) co_return;
    // Checked after the last wait, so a cancel at any point since the start is noticed. It also
    // comes before the failure, so a cancelled load ends quietly even if its build failed.
    if (g_loadGeneration.Get() != generation) {
        // A later load stands: what this one built goes.
        for (Platform::Scene* scene : scenes.AllScenes())
            if (scene->IsHidden()) scenes.UnloadScene(scene);
        co_return;
    }
    if (failure) {
        // The screen is left as a single load that failed leaves it: the old scenes gone.
        for (Platform::Scene* scene : scenes.AllScenes())
            if (scene != scenes.KeepAliveScene()) scenes.UnloadScene(scene);
        std::rethrow_exception(failure);
    }
    // From here on built is not null, as both cases without a scene have left above.
    scenes.Show(built);
    Platform::Resources::UnloadUnusedAssets();
    // Raised only now, not in the load callback as LoadRoutine does, so listeners get a scene that
    // is already shown.
    if (handedOver && OnLoaded) OnLoaded(built);
}

}  // namespace MyProject
