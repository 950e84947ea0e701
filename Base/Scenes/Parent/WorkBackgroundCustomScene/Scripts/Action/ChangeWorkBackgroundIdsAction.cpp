/*
 * Turns the background choice into the steps of the shared save flow in ListSettingActionBase. Run
 * sorts a copy of the selected ids, uses it to decide whether the choice is unchanged or invalid,
 * and passes the same sorted copy on to be saved.
 */
#include "Base/Scenes/Parent/WorkBackgroundCustomScene/Scripts/Action/ChangeWorkBackgroundIdsAction.h"
#include <algorithm>
#include <utility>
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/System/WorkBackground/WorkBackgroundTemplatePathManager.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WorkBackgroundCustom {

PLATFORM_REGISTER_COMPONENT(ChangeWorkBackgroundIdsAction, ChangeWorkBackgroundIdsAction);

void ChangeWorkBackgroundIdsAction::Run(std::shared_ptr<PlayerData> playerData, std::vector<int> firstWorkBackgroundIds,
                                        std::vector<int> selectedWorkBackgroundIds, std::function<void()> onBack) {
    // Sorting lets a reordered choice count as unchanged: first {1, 3} and selected {3, 1} compare
    // equal. The first list is compared as given, so it has to be ascending. An empty choice is
    // never unchanged, only invalid, even if the first list is empty too.
    std::vector<int32_t> sorted(selectedWorkBackgroundIds.begin(), selectedWorkBackgroundIds.end());
    std::sort(sorted.begin(), sorted.end());
    Steps steps;
    // Order does not count here: taps append, the store keeps the choice ascending.
    steps.isUnchanged = !sorted.empty() && std::equal(sorted.begin(), sorted.end(), firstWorkBackgroundIds.begin(), firstWorkBackgroundIds.end());
    steps.isInvalid = sorted.empty();
    steps.warning = &TextIds::WORK_BACKGROUND_CUSTOM_WARNING_CHANGE_WORK_BACKGROUND_IDS();
    steps.failure = &TextIds::WORK_BACKGROUND_CUSTOM_FAILURE_CHANGE_WORK_BACKGROUND_IDS();
    steps.analyticsEvent = "change_work_background_ids";
    Platform::Ref<ChangeWorkBackgroundIdsAction> self(this);
    // The player data and ids are captured by value because the save may run after Run has
    // returned and its locals are gone.
    steps.save = [self, playerData, sorted] { return playerData->SaveWorkBackgroundIdsAsync(self.Get(), sorted); };
    steps.onSaved = [] { WorkBackgroundTemplatePathManager::Reset(); };
    steps.onBack = std::move(onBack);
    Start(std::move(steps));
}

}  // namespace MyProject::WorkBackgroundCustom
