#include "Base/Scenes/WorkSelectScene/WorkSelectSceneLoader.h"
#include <utility>
#include "Base/Scenes/WorkSelectScene/WorkSelectSceneData.h"
#include "Base/Scripts/System/Scene/IScene.h"
#include "Platform/Core/Component.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"

namespace MyProject {

Platform::Task<void> WorkSelectSceneLoader::LoadWithFadeAsync(std::shared_ptr<WorkSelectSceneData> sceneData) {
    return SceneBaseLoader::LoadWithFadeAsync(std::move(sceneData));
}

void WorkSelectSceneLoader::LoadWithFade(std::shared_ptr<WorkSelectSceneData> sceneData) { LoadWithFadeAsync(std::move(sceneData)).Forget(); }

}  // namespace MyProject
