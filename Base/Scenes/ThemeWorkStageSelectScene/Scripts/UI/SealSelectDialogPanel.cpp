/*
 * Lets the player choose a seal for a stage from one of two dialogs, the page's default seals or
 * the player's own, with a button that switches between them. Each call to open makes one Request,
 * whose result the caller awaits. Every switch cancels the running step and starts another on the
 * same Request, so the caller sees a single answer however often the dialogs change. A chosen seal
 * is written to the stage through UpdateSealAsync, which the dialog calls back.
 */
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/SealSelectDialogPanel.h"

#include <utility>

#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/ThemeWorkStageSelectSceneUtils.h"
#include "Base/Scripts/System/Analytics/AnalyticsHelperWrapper.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/Data/IHasSealIdExtensionMethods.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/ThemeWorkData.h"
#include "Base/Scripts/System/Data/ThemeWorkStageData.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/SealSelect/SealSelectDialog.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject::ThemeWorkStageSelect {

PLATFORM_REGISTER_COMPONENT(SealSelectDialogPanel, ThemeWorkStageSelectSealSelectDialogPanel);

// Static, and not part of a Request, so the next opening starts with the set that was shown last.
Platform::EngineLocal<bool> SealSelectDialogPanel::IsCustom = false;

// One call of OpenSelectSealDialogAsync: what every open step of it needs, and its one result.
struct SealSelectDialogPanel::Request {
    int number = 0;
    std::optional<int> oldSealId;
    std::shared_ptr<PlayerData> playerData;
    // Not owned: each switch to the default seals reads it again, so the caller must keep it alive
    // until the choice has ended.
    const ThemeWorkData* themeWorkData = nullptr;
    Stages stages;
    OnUpdatePlayLog onUpdate;
    Platform::TaskCompletionSource<const SealMaster*> result;
};

// The stage number picks the page, and the page picks the row of seals. A page out of range or an
// empty row gives no seals rather than an error.
std::vector<int> SealSelectDialogPanel::DefaultSealIds(const ThemeWorkData& themeWorkData, int number) {
    const int page = ThemeWorkStageSelectSceneUtils::GetPageIndexByStageNumber(number);
    const auto& rows = themeWorkData.WorkBackgroundMasters();
    if (page < 0 || page >= static_cast<int>(rows.size()) || !rows[page]) return {};
    return rows[page]->SealIds();
}

// A player with no seals of their own gets the default set, so a missing list and an empty one are
// treated alike.
std::vector<int> SealSelectDialogPanel::CustomSealIds(const PlayerData& playerData) {
    const auto& own = playerData.SealIds();
    if (own && !own->empty()) return std::vector<int>(own->begin(), own->end());
    return MyProjectConst::DefaultSealIds();
}

SealSelectDialog* SealSelectDialogPanel::ShownDialog() const {
    return IsCustom.Get() ? m_customSealSelectDialog.Get() : m_defaultSealSelectDialog.Get();
}

Platform::Task<const SealMaster*> SealSelectDialogPanel::OpenSelectSealDialogAsync(bool isCompleteOpen, int number, std::optional<int> oldSealId,
                                                                                   std::shared_ptr<PlayerData> currentPlayerData,
                                                                                   const ThemeWorkData* themeWorkData, Stages themeWorkStageDatas,
                                                                                   OnUpdatePlayLog onUpdateThemeWorkPlayLog) {
    if (!currentPlayerData || !themeWorkData) throw Platform::ArgumentNullException("currentPlayerData");
    GetNode()->SetActive(true);
    if (auto* animation = m_dialogAnimation.Get()) animation->OpenOrCompleteOpenAsync(isCompleteOpen).Forget();
    auto request = std::make_shared<Request>();
    request->number = number;
    request->oldSealId = oldSealId;
    request->playerData = std::move(currentPlayerData);
    request->themeWorkData = themeWorkData;
    request->stages = std::move(themeWorkStageDatas);
    request->onUpdate = std::move(onUpdateThemeWorkPlayLog);
    // Must be stored before OpenStep, which takes the request from this member, as do later
    // switches.
    m_request = request;
    if (auto* button = m_changeButton.Get()) {
        button->GetNode()->SetActive(true);
        button->SetOnClick([this] { OnClickChangeButton(); });
    }
    OpenStep(isCompleteOpen, false);
    // The steps are started and forgotten, so this result is the one way their outcome reaches the
    // caller, be it a seal, null or an exception.
    Platform::Task<const SealMaster*> result = request->result.GetTask();
    co_return co_await result;
}

void SealSelectDialogPanel::OpenStep(bool isCompleteOpen, bool isSkipVoice) {
    // The old step is cancelled before its source is replaced; afterwards there would be no way
    // left to reach it. The first opening has nothing to cancel.
    if (m_cts) m_cts->Cancel();
    m_cts.emplace();
    OpenStepAsync(m_request, isCompleteOpen, isSkipVoice, m_cts->Token()).Forget();
}

// Takes the request by value, so it stays alive through the wait even if the panel has moved on to
// another one.
Platform::Task<void> SealSelectDialogPanel::OpenStepAsync(std::shared_ptr<Request> request, bool isCompleteOpen, bool isSkipVoice,
                                                          Platform::CancellationToken token) {
    if (!request) co_return;
    const bool isCustom = IsCustom.Get();
    const std::vector<int> ids = isCustom ? CustomSealIds(*request->playerData) : DefaultSealIds(*request->themeWorkData, request->number);
    std::vector<const SealMaster*> seals;
    for (const SealMaster* seal : SealMasterTable::FindAllBySealId(ids))
        if (seal) seals.push_back(seal);
    SealSelectDialog* dialog = ShownDialog();
    if (!dialog) co_return;
    std::vector<const IHasSealId*> datas;
    // These are plain pointers into the stages that the request owns, valid for as long as this
    // step holds it.
    for (const auto& stage : request->stages) datas.push_back(stage.get());

    // The callback holds the request weakly, so a dialog that keeps the callback does not keep the
    // request alive. Once it has gone, lock gives null and UpdateSealAsync does nothing.
    std::weak_ptr<Request> weak = request;
    SealSelectDialog::UpdateAsync onUpdate = [this, weak](const SealMaster* seal) { return UpdateSealAsync(this, weak.lock(), seal); };
    // Turns the stage number into its place on the page, counted from 1. With ten buttons, 23
    // becomes 22 % 10 + 1 = 3, and 10 stays 10 instead of becoming 0.
    const int shownNumber = (request->number - 1) % ThemeWorkStageSelectSceneUtils::STAGE_BUTTON_COUNT + 1;
    Platform::Task<const SealMaster*> open =
        dialog->OpenSelectSealDialogAsync(isCompleteOpen, shownNumber, std::move(datas), std::move(seals), request->oldSealId, std::move(onUpdate), isSkipVoice);
    const SealMaster* chosen = nullptr;
    try {
        chosen = co_await Platform::AttachExternalCancellation(std::move(open), token);
    } catch (const Platform::OperationCanceledException&) {
        // A switch closed this dialog: only the newly shown one answers.
        co_return;
    } catch (...) {
        // A dialog that cannot open fails the choice instead of leaving it waiting.
        request->result.TrySetException(std::current_exception());
        co_return;
    }
    // The dialog answers nothing when the child kept the old seal; the choice still ends with it.
    if (!chosen && request->oldSealId) chosen = SealMasterTable::FindBySealIdCanBeNull(*request->oldSealId);
    AnalyticsHelperWrapper::LogEventWithLog("select_theme_work_stage_select_seal", isCustom ? "1" : "0");
    request->result.TrySetResult(chosen);
}

Platform::Task<void> SealSelectDialogPanel::UpdateSealAsync(const Platform::Component* owner, std::shared_ptr<Request> request,
                                                            const SealMaster* seal) {
    if (!request || !seal) co_return;
    std::shared_ptr<ThemeWorkStageData> stage = IHasSealIdExtensionMethods::FindByNumber(request->stages, request->number);
    const int sealId = seal->SealId();
    // The stage is updated before the caller is told, so the caller's function runs after the new
    // seal is in place. If no stage has this number, the caller is still told.
    if (stage) co_await stage->UpdateThemeWorkStageSealAsync(owner, sealId);
    if (request->onUpdate) request->onUpdate(sealId);
}

void SealSelectDialogPanel::OnClickChangeButton() {
    AnalyticsHelperWrapper::LogEventWithLog("click_theme_work_stage_select_seal_change_button", IsCustom.Get() ? "1" : "0");
    // The shown dialog is closed before the flag flips, because ShownDialog reads the flag and
    // would return the other one afterwards. The event above likewise logs the set being left.
    if (SealSelectDialog* dialog = ShownDialog()) {
        dialog->CompleteClose();
        dialog->Dispose();
    }
    IsCustom = !IsCustom.Get();
    // The new dialog opens already complete and without its voice, so a switch does not replay the
    // entrance.
    OpenStep(true, true);
}

Platform::Task<void> SealSelectDialogPanel::CloseAsync() {
    std::vector<Platform::Task<>> closes;
    if (auto* animation = m_dialogAnimation.Get()) closes.push_back(animation->CloseAsync());
    for (const auto& ref : m_sealSelectDialogs)
        if (auto* dialog = ref.Get()) closes.push_back(dialog->CloseAsync());
    // The panel and both dialogs close side by side, and the dialogs are disposed only after the
    // slowest has finished. The panel's own node stays active here; just the change button is
    // hidden, and the next opening shows it again.
    co_await Platform::WhenAll(std::move(closes));
    for (const auto& ref : m_sealSelectDialogs)
        if (auto* dialog = ref.Get()) dialog->Dispose();
    if (auto* button = m_changeButton.Get()) button->GetNode()->SetActive(false);
}

}  // namespace MyProject::ThemeWorkStageSelect
