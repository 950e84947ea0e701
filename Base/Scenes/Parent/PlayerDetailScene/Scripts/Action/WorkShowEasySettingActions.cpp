/*
 * Opens the easy setting dialogs for works and theme works and saves the levels and types the
 * parent picks. Run stores the child, fills the dialog and wires its buttons through OpenDialog;
 * the change button starts OnClickChangeButtonAsync, which saves, logs a real change and ends in
 * FinishAsync. m_isRunning spans that coroutine, so one answer is handled at a time. The work
 * version also asks before it replaces a detailed setting and refreshes the page after a save; the
 * theme version does neither.
 */
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/Action/WorkShowEasySettingActions.h"
#include <utility>
#include <vector>
#include "Base/Scripts/System/Analytics/AnalyticsHelperWrapper.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/UI/CloseDialog/DialogTextIdExtensionMethods.h"
#include "Base/Scripts/UI/WorkShowEasySettingDialog/WorkShowEasySettingDialogResultData.h"
#include "Base/Scripts/UI/YesNoDialog/YesNoDialog.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::PlayerDetail {

PLATFORM_REGISTER_COMPONENT(WorkShowEasySettingAction, WorkShowEasySettingAction);
PLATFORM_REGISTER_COMPONENT(ThemeWorkShowEasySettingAction, ThemeWorkShowEasySettingAction);

namespace {

// Turns stored numbers into enum values one by one; order and duplicates stay, and an empty list
// gives an empty one.
template <class TType>
std::vector<TType> ToTypes(const std::vector<int32_t>& numbers) {
    std::vector<TType> types;
    for (int32_t n : numbers) types.push_back(static_cast<TType>(n));
    return types;
}

// Opens the dialog with the child's lists and wires its two answers.
template <class TType, class TDialog, class OnChange>
void OpenDialog(TDialog* dialog, const std::vector<int32_t>& levels, const std::vector<int32_t>& types, OnChange onChange) {
    Platform::Ref<TDialog> dialogRef(dialog);
    dialog->Open(levels, ToTypes<TType>(types));
    // Closing this way saves nothing and does not touch m_isRunning.
    dialog->OnClickCloseButton = [dialogRef] {
        if (auto* open = dialogRef.Get()) open->CloseAsync().Forget();
    };
    // Assigned, not added: opening the dialog again replaces the handler of the earlier Run, so a
    // tap is answered once.
    dialog->OnClickChangeButton = std::move(onChange);
}

// The refusal under the dialog parent, then the dialog closes.
template <class TDialog>
Platform::Task<void> FinishAsync(bool saved, Platform::Ref<TDialog> dialog, Platform::Ref<DialogParent> dialogParent) {
    // After a successful save no message is shown and only the close remains.
    if (!saved)
        if (auto* parent = dialogParent.Get()) {
            Platform::Task<void> message = TextIdExtensionMethods::OpenCloseDialogAsync(TextIds::PLAYER_DETAIL_FAILURE_WORK_SHOW_EASE_SETTING(), parent);
            // Awaited before the close, so the parent reads the refusal while the dialog is still
            // there.
            co_await std::move(message);
        }
    if (auto* open = dialog.Get()) {
        Platform::Task<void> close = open->CloseAsync();
        co_await std::move(close);
    }
}

}  // namespace

void WorkShowEasySettingAction::Run(std::shared_ptr<PlayerData> playerData, std::function<void()> onSetup) {
    if (!m_workShowEasySettingDialog || !m_dialogParent) throw Platform::NullReferenceException();
    if (!playerData) throw Platform::ArgumentNullException("playerData");
    // Kept in members because Run returns while the dialog is open, and the answer comes later.
    m_playerData = std::move(playerData);
    m_onSetup = std::move(onSetup);
    Platform::Ref<WorkShowEasySettingAction> self(this);
    OpenDialog<WorkType>(m_workShowEasySettingDialog.Get(), m_playerData->GetCanPlayWorkLevels(), m_playerData->GetCanPlayWorkTypes(),
                         [self](const WorkShowEasySettingDialogResultData& result) {
                             if (auto* action = self.Get()) action->OnClickChangeButtonAsync(result).Forget();
                         });
}

// result is taken by value: the handler gets it by reference, which need not last while this
// coroutine is suspended.
Platform::Task<void> WorkShowEasySettingAction::OnClickChangeButtonAsync(WorkShowEasySettingDialogResultData result) {
    // A second tap during the question, the save or the close is ignored.
    if (m_isRunning) co_return;
    m_isRunning = true;
    Platform::Ref<WorkShowEasySettingAction> self(this);
    Platform::Ref<WorkShowEasySettingDialog> dialog(m_workShowEasySettingDialog);
    Platform::Ref<DialogParent> dialogParent(m_dialogParent);
    // Local copies, so a later Run with another child cannot change which child this answer is
    // saved for or which page callback is called.
    std::shared_ptr<PlayerData> playerData = m_playerData;
    std::function<void()> onSetup = m_onSetup;
    // Copied before the save, since afterwards the child may return the new lists and the
    // comparison below would find no change.
    const std::vector<int32_t> oldLevels = playerData->GetCanPlayWorkLevels();
    const std::vector<int32_t> oldTypes = playerData->GetCanPlayWorkTypes();
    // Also read ahead of the save, because the log condition needs the state from before it.
    const bool detail = playerData->IsWorkShowDetailSetting();
    if (detail) {
        Platform::Task<bool> ask = YesNoDialog::OpenAsync(TextIds::PLAYER_DETAIL_WARNING_WORK_SHOW_EASE_SETTING().Value(), dialogParent.Get());
        const bool yes = co_await std::move(ask);
        if (!yes) {
            // A No leaves the dialog open with nothing saved; the flag must be freed here, or the
            // change button would stay dead.
            if (auto* action = self.Get()) action->m_isRunning = false;
            co_return;
        }
    }
    Platform::Task<bool> save = playerData->SaveCanPlayWorkLevelsAndWorkTypesAsync(this, result.WorkLevels, result.WorkTypes);
    const bool saved = co_await std::move(save);
    if (saved) {
        // The vectors compare element by element, so {1, 2} against {2, 1} counts as a change. A
        // replaced detailed setting is logged even with equal lists.
        if (detail || result.WorkLevels != oldLevels || result.WorkTypes != oldTypes)
            AnalyticsHelperWrapper::LogEventWithLog("change_can_play_work_levels_and_work_types");
        // Called after each successful save, also when the lists are the same as before.
        if (onSetup) onSetup();
    }
    Platform::Task<void> finish = FinishAsync(saved, dialog, dialogParent);
    co_await std::move(finish);
    // Freed only after the dialog has closed, and through the Ref, as the component may be gone by
    // then.
    if (auto* action = self.Get()) action->m_isRunning = false;
}

// Takes no callback, so nothing on the page is refreshed by this action after a save.
void ThemeWorkShowEasySettingAction::Run(std::shared_ptr<PlayerData> playerData) {
    if (!m_themeWorkShowEasySettingDialog || !m_dialogParent) throw Platform::NullReferenceException();
    if (!playerData) throw Platform::ArgumentNullException("playerData");
    m_playerData = std::move(playerData);
    Platform::Ref<ThemeWorkShowEasySettingAction> self(this);
    OpenDialog<ThemeWorkType>(m_themeWorkShowEasySettingDialog.Get(), m_playerData->GetCanPlayThemeWorkLevels(),
                              m_playerData->GetCanPlayThemeWorkTypes(), [self](const WorkShowEasySettingDialogResultData& result) {
                                  if (auto* action = self.Get()) action->OnClickChangeButtonAsync(result).Forget();
                              });
}

// Same order as in the work version, without the question: guard, old lists, save, log, finish,
// release.
Platform::Task<void> ThemeWorkShowEasySettingAction::OnClickChangeButtonAsync(WorkShowEasySettingDialogResultData result) {
    if (m_isRunning) co_return;
    m_isRunning = true;
    Platform::Ref<ThemeWorkShowEasySettingAction> self(this);
    Platform::Ref<ThemeWorkShowEasySettingDialog> dialog(m_themeWorkShowEasySettingDialog);
    Platform::Ref<DialogParent> dialogParent(m_dialogParent);
    std::shared_ptr<PlayerData> playerData = m_playerData;
    const std::vector<int32_t> oldLevels = playerData->GetCanPlayThemeWorkLevels();
    const std::vector<int32_t> oldTypes = playerData->GetCanPlayThemeWorkTypes();
    Platform::Task<bool> save = playerData->SaveCanPlayThemeWorkLevelsAndThemeWorkTypesAsync(this, result.WorkLevels, result.WorkTypes);
    const bool saved = co_await std::move(save);
    // Old levels {1, 2} saved again as {1, 2} with equal types log nothing; {1, 2, 3} logs the
    // event once.
    if (saved && (result.WorkLevels != oldLevels || result.WorkTypes != oldTypes))
        AnalyticsHelperWrapper::LogEventWithLog("change_can_play_theme_work_levels_and_theme_work_types");
    Platform::Task<void> finish = FinishAsync(saved, dialog, dialogParent);
    co_await std::move(finish);
    // Reached after a refused save too, so the parent can open the dialog and try again.
    if (auto* action = self.Get()) action->m_isRunning = false;
}

}  // namespace MyProject::PlayerDetail
