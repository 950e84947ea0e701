/*
 * Prepares the save of a child's seal list and hands it to the shared flow in
 * ListSettingActionBase. Run only fills in the steps: the two checks on the list, the texts, the
 * event name, the save call and the way back.
 */
#include "Base/Scenes/Parent/SealCustomScene/Scripts/Action/ChangeSealIdsAction.h"
#include <algorithm>
#include <utility>
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::SealCustom {

PLATFORM_REGISTER_COMPONENT(ChangeSealIdsAction, ChangeSealIdsAction);

void ChangeSealIdsAction::Run(std::shared_ptr<PlayerData> playerData, std::vector<int> firstSealIds, std::vector<int> selectedSealIds,
                              std::function<void()> onBack) {
    Steps steps;
    // Order counts: {1, 2} against {2, 1} is a change.
    steps.isUnchanged = selectedSealIds == firstSealIds;
    steps.isInvalid = std::find(selectedSealIds.begin(), selectedSealIds.end(), MyProjectConst::INVALID_SEAL_ID) != selectedSealIds.end();
    steps.warning = &TextIds::SEAL_CUSTOM_WARNING_CHANGE_SEAL_IDS();
    steps.failure = &TextIds::SEAL_CUSTOM_FAILURE_CHANGE_SEAL_IDS();
    steps.analyticsEvent = "change_seal_ids";
    Platform::Ref<ChangeSealIdsAction> self(this);
    // The ids are copied as int32_t into the closure, so later edits on the screen cannot alter
    // what is saved.
    steps.save = [self, playerData, ids = std::vector<int32_t>(selectedSealIds.begin(), selectedSealIds.end())] {
        return playerData->SaveSealIdsAsync(self.Get(), ids);
    };
    steps.onBack = std::move(onBack);
    Start(std::move(steps));
}

}  // namespace MyProject::SealCustom
