/*
 * Hands the entry record for one category's works to the shared scene loader, either as a task the
 * caller can await or as a call that starts the load and drops its task.
 */
#include "Base/Scenes/WorkSearchResultScene/Scripts/SceneData/WorkSearchResultSceneLoader.h"
#include <utility>
#include "Base/Scenes/WorkSearchResultScene/Scripts/SceneData/WorkSearchResultSceneData.h"
#include "Base/Scripts/System/Scene/IScene.h"
#include "Platform/Core/Component.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"

namespace MyProject::WorkSearchResultSceneLoader {

Platform::Task<void> LoadWithFadeAsync(std::shared_ptr<WorkSearchResultSceneData> sceneData) {
    return SceneBaseLoader::LoadWithFadeAsync(std::move(sceneData));
}

void LoadWithFade(std::shared_ptr<WorkSearchResultSceneData> sceneData) { LoadWithFadeAsync(std::move(sceneData)).Forget(); }

}  // namespace MyProject::WorkSearchResultSceneLoader
