#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class IPlayer;

// Whether the data layers' start-up has been completed, and the routines that complete it for a
// scene that is itself the first of the process. Both routines do nothing once the flag is set.
class SceneInitializer final {
public:
    SceneInitializer() = delete;

    static bool IsInitialized;

    // What the routines need of the player-data layer; that layer installs it at start-up.
    struct PlayerDataLayer {
        std::function<Platform::Task<void>(const Platform::Component* owner, bool isLocal)> Initialize;
        std::function<Platform::Task<bool>(const Platform::Component* owner)> CreateAnonymousUser;
        std::function<Platform::Task<std::vector<std::shared_ptr<IPlayer>>>(const Platform::Component* owner)> GetPlayersAsync;
        std::function<Platform::Task<void>(const Platform::Component* owner, bool isUnlimited, bool isLeftHanded)> AddDummyPlayerAsync;
        std::function<void(const std::shared_ptr<IPlayer>& player, bool isPlayingWork)> SelectCurrentPlayer;
    };
    static PlayerDataLayer PlayerData;
    // The asset-bundle start-up; the bundle manager's own unless replaced.
    static std::function<Platform::Task<void>(const Platform::Component* owner)> InitializeAssetBundles;

    // Bundles and player data, without an account user or a current child.
    static Platform::Task<void> InitializeAsync(const Platform::Component* component);
    // Everything a directly started menu scene needs, in cloud mode.
    static Platform::Task<void> InitializeAndCreateDummyPlayerAsync(const Platform::Component* component);
    static Platform::Task<void> InitializeAndCreateDummyPlayerAsync(const Platform::Component* component, bool isLocal);
};

}  // namespace MyProject
