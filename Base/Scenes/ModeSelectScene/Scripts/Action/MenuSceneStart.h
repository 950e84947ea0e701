#pragma once
#include <memory>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class PlayerData;

// The first steps every menu scene takes: the one-time start-up of a directly started scene, the title
// music, and the child: the record's, else the current one, chosen when there is none.
namespace MenuSceneStart {

Platform::Task<std::shared_ptr<PlayerData>> BeginAsync(Platform::Component* scene, std::shared_ptr<PlayerData> recordPlayerData);

}  // namespace MenuSceneStart

}  // namespace MyProject
