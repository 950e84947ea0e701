/*
 * Passes the entry record to the shared scene loader, either as a task the caller can await or as
 * a started task nobody waits for, which leaves the caller without its end.
 */
#include "Base/Scenes/ThemeWorkSelectScene/ThemeWorkSelectSceneLoader.h"

#include <utility>

#include "Base/Scenes/ThemeWorkSelectScene/ThemeWorkSelectSceneData.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Platform/Core/Component.h"

namespace MyProject {

Platform::Task<void> ThemeWorkSelectSceneLoader::LoadWithFadeAsync(std::shared_ptr<ThemeWorkSelectSceneData> sceneData) {
    return SceneBaseLoader::LoadWithFadeAsync(std::move(sceneData));
}

void ThemeWorkSelectSceneLoader::LoadWithFade(std::shared_ptr<ThemeWorkSelectSceneData> sceneData) { LoadWithFadeAsync(std::move(sceneData)).Forget(); }

}  // namespace MyProject
