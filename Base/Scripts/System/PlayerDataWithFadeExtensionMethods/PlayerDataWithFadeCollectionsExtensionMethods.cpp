/*
 * Starts a screen fade and a player-data load together and hands both tasks to AfterFadeAndLoad,
 * which gives the load's result after both have ended. The functions here are plain functions, not
 * coroutines, so a null self throws straight at the call and not through the returned task.
 */
#include "Base/Scripts/System/PlayerDataWithFadeExtensionMethods/PlayerDataWithFadeCollectionsExtensionMethods.h"
#include "Base/Scripts/System/PlayerDataWithFadeExtensionMethods/AfterFadeAndLoad.h"


#include "Base/Scripts/System/Data/MissionData.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::PlayerDataWithFadeExtensionMethods {

using Detail::AfterFadeAndLoad;

Platform::Task<WorkPlayCountData> LoadWorkPlayCountWithFadeAsync(std::shared_ptr<PlayerData> self, const Platform::Component* owner) {
    if (!self) throw Platform::ArgumentNullException("self");
    // The fade starts first; the load starts before anything is awaited, so the two overlap.
    Platform::Task<> fade = Fade::FadeOutAsync();
    Platform::Task<WorkPlayCountData> load = self->LoadWorkPlayCount(owner);
    // self is given away only now, after the load call has used it; AfterFadeAndLoad holds it
    // until both tasks have ended.
    return AfterFadeAndLoad(std::move(self), std::move(fade), std::move(load));
}

Platform::Task<std::vector<std::shared_ptr<MissionData>>> GetOrLoadMissionDataArrayWithFadeAsync(std::shared_ptr<PlayerData> self,
                                                                                                const Platform::Component* owner, WorkId workId) {
    if (!self) throw Platform::ArgumentNullException("self");
    // Neither task is awaited here, so the wait is about the longer of the two, not their sum.
    Platform::Task<> fade = Fade::FadeOutAsync();
    Platform::Task<std::vector<std::shared_ptr<MissionData>>> load = self->GetOrLoadMissionDataArrayAsync(owner, std::move(workId));
    return AfterFadeAndLoad(std::move(self), std::move(fade), std::move(load));
}

}  // namespace MyProject::PlayerDataWithFadeExtensionMethods
