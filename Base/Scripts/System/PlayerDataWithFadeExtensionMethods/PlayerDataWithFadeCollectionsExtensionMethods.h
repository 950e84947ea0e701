#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/System/Data/WorkPlayCountData.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

class MissionData;
class PlayerData;

// The child's loads that run while the screen fades out, beside the account's loads of
// PlayerDataWithFadeExtensionMethods.h: the result comes once both the fade and the load are done, and
// nothing here fades back in.
namespace PlayerDataWithFadeExtensionMethods {

Platform::Task<WorkPlayCountData> LoadWorkPlayCountWithFadeAsync(std::shared_ptr<PlayerData> self, const Platform::Component* owner);
Platform::Task<std::vector<std::shared_ptr<MissionData>>> GetOrLoadMissionDataArrayWithFadeAsync(std::shared_ptr<PlayerData> self,
                                                                                                const Platform::Component* owner, WorkId workId);

}  // namespace PlayerDataWithFadeExtensionMethods

}  // namespace MyProject
