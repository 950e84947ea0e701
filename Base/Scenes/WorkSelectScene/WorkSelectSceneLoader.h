#pragma once
#include <memory>
#include "Platform/Tasks/Task.h"

namespace MyProject {

struct WorkSelectSceneData;

// Opens work select after the screen has faded out.
class WorkSelectSceneLoader final {
public:
    WorkSelectSceneLoader() = delete;

    // Completes once the load has been started, after the cover has come.
    static Platform::Task<void> LoadWithFadeAsync(std::shared_ptr<WorkSelectSceneData> sceneData);
    // Builds the scene while the cover comes (SceneBaseLoader::LoadUnderFadeAsync).
    static void LoadWithFade(std::shared_ptr<WorkSelectSceneData> sceneData);
};

}  // namespace MyProject
