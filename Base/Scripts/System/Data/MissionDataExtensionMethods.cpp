#include "Base/Scripts/System/Data/MissionDataExtensionMethods.h"

#include <vector>

#include "Base/Scripts/System/Data/MissionData.h"
#include "Base/Scripts/System/ReferenceCounters/ReferenceCounters.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Packages/Sorvel.ReferenceCounter/Runtime/ReferenceCounter.h"

namespace MyProject::MissionDataExtensionMethods {

namespace {
Platform::Task<void> ResetAll(std::vector<std::shared_ptr<MissionData>> missions, const Platform::Component* owner) {
    // Declared in this order so the counter handle goes first and the tap block last, on every path.
    auto block = TapBlocker::Block();
    auto network = ReferenceCounters::Network().Refer("ResetSealIdsAsync");
    for (const std::shared_ptr<MissionData>& mission : missions) co_await mission->UpdateSelectionWorkMissionSeal(owner, 0);
}
}  // namespace

Platform::Task<void> ResetSealIdsAsync(std::span<const std::shared_ptr<MissionData>> missionDatas, const Platform::Component* owner) {
    // The list is copied: the caller's span need not outlive the writes.
    return ResetAll(std::vector<std::shared_ptr<MissionData>>(missionDatas.begin(), missionDatas.end()), owner);
}

}  // namespace MyProject::MissionDataExtensionMethods
