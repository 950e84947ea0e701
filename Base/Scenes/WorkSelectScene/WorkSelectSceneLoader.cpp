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

// Built under the cover, so that it is whole when the cover lifts.
void WorkSelectSceneLoader::LoadWithFade(std::shared_ptr<WorkSelectSceneData> sceneData) { SceneBaseLoader::LoadUnderFadeAsync(std::move(sceneData)).Forget(); }

}  // namespace MyProject
