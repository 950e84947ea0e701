#pragma once
#include <memory>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class PlayerData;

namespace MenuSceneStart {
// What every menu scene's start begins with: the start-up of a scene started directly, the title
// music, then the record's child or, without one, the current child (chosen when none is). Fails
// when there is no child at all (no player data).
Platform::Task<std::shared_ptr<PlayerData>> StartAsync(const Platform::Component* scene, std::shared_ptr<PlayerData> playerData);
// The same for the parent area: without a record's child, the account's first child, and no child is
// chosen on the way.
Platform::Task<std::shared_ptr<PlayerData>> StartWithFirstChildAsync(const Platform::Component* scene, std::shared_ptr<PlayerData> playerData);
}  // namespace MenuSceneStart

}  // namespace MyProject
