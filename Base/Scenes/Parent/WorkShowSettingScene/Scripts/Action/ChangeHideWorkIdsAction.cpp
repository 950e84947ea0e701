/*
 * Carries an edited list of hidden work ids to one of three ends: a warning, a plain leave or a
 * save. Run checks its inputs, raises m_isRunning and starts RunAsync, which lowers the flag once
 * its dialog or save has been awaited. The callback runs last, and only after an unchanged list or
 * a successful save.
 */
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/Action/ChangeHideWorkIdsAction.h"
#include <algorithm>
#include <utility>
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/WorkShowSettingRules.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/Analytics/AnalyticsHelperWrapper.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/UI/CloseDialog/DialogTextIdExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WorkShowSetting {

PLATFORM_REGISTER_COMPONENT(ChangeHideWorkIdsAction, ChangeHideWorkIdsAction);

void ChangeHideWorkIdsAction::Run(std::shared_ptr<PlayerData> playerData, std::vector<const WorkMaster*> workMasters,
                                  std::vector<std::string> firstHideWorkIds, std::vector<std::string> hideWorkIds, std::function<void()> onBack) {
    if (!m_dialogParent) throw Platform::NullReferenceException();
    if (!playerData) throw Platform::ArgumentNullException("playerData");
    // The null checks come before the flag is raised, so a call that throws there does not block
    // the next press.
    if (m_isRunning) return;
    m_isRunning = true;
    // The arguments are moved into by-value parameters, so the coroutine owns them after Run has
    // returned.
    RunAsync(std::move(playerData), std::move(workMasters), std::move(firstHideWorkIds), std::move(hideWorkIds), std::move(onBack)).Forget();
}

Platform::Task<void> ChangeHideWorkIdsAction::RunAsync(std::shared_ptr<PlayerData> playerData, std::vector<const WorkMaster*> workMasters,
                                                       std::vector<std::string> firstHideWorkIds, std::vector<std::string> hideWorkIds,
                                                       std::function<void()> onBack) {
    // The action may be destroyed during a wait, so code after a co_await reaches it through this
    // Ref and uses the local dialogParent, not the member.
    Platform::Ref<ChangeHideWorkIdsAction> self(this);
    Platform::Ref<DialogParent> dialogParent(m_dialogParent);
    bool leave = false;
    if (WorkShowSettingRules::HidesEveryWork(workMasters, hideWorkIds)) {
        Platform::Task<void> warning = TextIdExtensionMethods::OpenCloseDialogAsync(TextIds::WORK_BLACKLIST_WARNING_CHANGE_WORK_IDS(), dialogParent.Get());
        co_await std::move(warning);
    } else {
        // Equality compares position by position, so firstHideWorkIds must arrive in ascending
        // order too. An edited {b2, a1} sorts to {a1, b2} and then equals a first list of {a1,
        // b2}.
        std::sort(hideWorkIds.begin(), hideWorkIds.end());
        if (hideWorkIds == firstHideWorkIds) {
            SeTypeExtensionMethods::Play(SeType::IN_CORRECT);
            leave = true;
        } else {
            Platform::Task<bool> save = playerData->SaveHideWorkIdsAsync(this, std::move(hideWorkIds));
            if (co_await std::move(save)) {
                AnalyticsHelperWrapper::LogEventWithLog("change_hide_work_ids");
                SeTypeExtensionMethods::Play(SeType::CORRECT);
                leave = true;
            } else if (auto* parent = dialogParent.Get()) {
                Platform::Task<void> message = TextIdExtensionMethods::OpenCloseDialogAsync(TextIds::WORK_BLACKLIST_FAILURE_CHANGE_WORK_IDS(), parent);
                co_await std::move(message);
            }
        }
    }
    if (auto* action = self.Get()) action->m_isRunning = false;
    // The flag is already down here, so whatever onBack starts is not dropped as a second run.
    // onBack must hold a callable, as calling an empty std::function throws.
    if (leave) onBack();
}

}  // namespace MyProject::WorkShowSetting
