/*
 * Runs a scene's start-up as a task and announces when it is done. Start launches the routine
 * without waiting, so the scene counts as initialised only after DoStart has completed.
 */
#include "Base/Scripts/System/Scene/SceneBaseCommon.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Tasks/CancellationToken.h"

namespace MyProject {

Platform::EngineLocal<std::function<Platform::Task<void>()>> SceneBaseCommon::OnFadeOutAsync;
Platform::EngineLocal<std::function<void()>> SceneBaseCommon::OnSceneInitialized;

Platform::Task<void> SceneBaseCommon::FadeOutAsync() {
    // With no hook installed the task completes without a fade.
    if (OnFadeOutAsync) co_await OnFadeOutAsync();
}

void SceneBaseCommon::Start() { StartRoutine().Forget(); }

Platform::Task<void> SceneBaseCommon::StartRoutine() {
    Platform::Ref<SceneBaseCommon> self(this);
    // If DoStart throws, the lines below are skipped: the scene stays uninitialised and the hook
    // is not raised.
    co_await DoStart(GetNode()->DestroyToken());
    // The scene may have gone with a load while its start-up was finishing.
    if (!self) co_return;
    m_isInitialized = true;
    if (OnSceneInitialized) OnSceneInitialized();
    Platform::Resources::UnloadUnusedAssets();
}

}  // namespace MyProject
