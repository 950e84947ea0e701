#pragma once
#include <memory>
#include "Platform/Tasks/Task.h"

namespace MyProject {

struct WorkSelectSceneData;

// Opens work select after the screen has faded out.
class WorkSelectSceneLoader final {
public:
    WorkSelectSceneLoader() = delete;

    static Platform::Task<void> LoadWithFadeAsync(std::shared_ptr<WorkSelectSceneData> sceneData);
    static void LoadWithFade(std::shared_ptr<WorkSelectSceneData> sceneData);
};

}  // namespace MyProject
