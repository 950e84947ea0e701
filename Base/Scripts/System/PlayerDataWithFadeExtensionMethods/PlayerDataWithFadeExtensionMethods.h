#pragma once
#include <memory>
#include "Base/Scripts/System/Data/UserData.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

// Loads for a screen that is about to leave: the screen fades out while the load runs, and the result
// comes once both are done. Nothing here fades back in; the next scene change does.
namespace PlayerDataWithFadeExtensionMethods {

Platform::Task<UserData::PlayerDataList> LoadPlayersWithFadeAsync(std::shared_ptr<UserData> self, const Platform::Component* owner);
Platform::Task<UserData::PlayerDataList> GetPlayersWithFadeAsync(std::shared_ptr<UserData> self, const Platform::Component* owner);

}  // namespace PlayerDataWithFadeExtensionMethods

}  // namespace MyProject
