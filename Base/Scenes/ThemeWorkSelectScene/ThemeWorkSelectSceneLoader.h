#pragma once
#include <memory>
#include "Platform/Tasks/Task.h"

namespace MyProject {

struct ThemeWorkSelectSceneData;

// Opens theme work select behind the global fade-out.
class ThemeWorkSelectSceneLoader final {
public:
    ThemeWorkSelectSceneLoader() = delete;
    static Platform::Task<void> LoadWithFadeAsync(std::shared_ptr<ThemeWorkSelectSceneData> sceneData);
    static void LoadWithFade(std::shared_ptr<ThemeWorkSelectSceneData> sceneData);
};

}  // namespace MyProject
