#pragma once
#include <memory>
#include "Platform/Tasks/Task.h"

namespace MyProject {

struct WorkSearchResultSceneData;

// Opens the works of one category after the global fade-out.
namespace WorkSearchResultSceneLoader {
Platform::Task<void> LoadWithFadeAsync(std::shared_ptr<WorkSearchResultSceneData> sceneData);
void LoadWithFade(std::shared_ptr<WorkSearchResultSceneData> sceneData);
}  // namespace WorkSearchResultSceneLoader

}  // namespace MyProject
