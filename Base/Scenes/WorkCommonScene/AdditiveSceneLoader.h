#pragma once
#include <functional>
#include <string>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Node;
}

namespace MyProject::WorkCommon {

// Loads a shell scene over the running one and finds the root its component sits on.
class AdditiveSceneLoader final {
public:
    AdditiveSceneLoader() = delete;

    // The first root of the newly loaded scene that isRoot accepts. Ends with OperationCanceledException
    // when no root qualifies; a failed load fails the task. The scene-loaded handler is gone on every path.
    static Platform::Task<Platform::Node*> LoadAsync(std::string sceneName, std::function<bool(const Platform::Node&)> isRoot);
};

}  // namespace MyProject::WorkCommon
