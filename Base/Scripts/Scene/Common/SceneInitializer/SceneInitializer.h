#pragma once
#include <functional>
#include "Platform/Core/EngineLocal.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

// Whether the data layers' start-up has been completed, and the routines that complete it for a
// scene that is itself the first of the process. Both routines do nothing once the flag is set.
class SceneInitializer final {
public:
    SceneInitializer() = delete;

    static bool IsInitialized;

    // The asset-bundle start-up; the bundle manager's own unless replaced.
    static Platform::EngineLocal<std::function<Platform::Task<void>(const Platform::Component* owner)>> InitializeAssetBundles;

    // Bundles and player data, without an account user or a current child.
    static Platform::Task<void> InitializeAsync(const Platform::Component* component);
    // Everything a directly started menu scene needs, in cloud mode.
    static Platform::Task<void> InitializeAndCreateDummyPlayerAsync(const Platform::Component* component);
    static Platform::Task<void> InitializeAndCreateDummyPlayerAsync(const Platform::Component* component, bool isLocal);
};

}  // namespace MyProject
