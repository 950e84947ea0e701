/*
 * Runs a dialog in which levels and types are switched on or off, and hands the chosen sets back
 * through an awaited answer. OpenAsync refills both lists, draws them and wires the handlers
 * before it waits; each list change then leads to Redraw, which also decides whether Change can be
 * pressed. Closing is a separate call, so OpenAsync returns with the dialog still open.
 */
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/UI/EasySettingDialog.h"
#include <algorithm>
#include <utility>
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/UI/Dialog/DialogAnswer.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WorkShowSetting {

PLATFORM_REGISTER_COMPONENT(EasySettingDialog, WorkShowSettingEasySettingDialog);

Platform::Task<std::shared_ptr<const EasySettingDialogResultData>> EasySettingDialog::OpenAsync() {
    if (!m_dialogAnimation || !m_dialogFade || !m_closeButton || !m_changeButton || !m_filterWorkLevelToggleArray || !m_filterWorkTypeToggleArray)
        throw Platform::NullReferenceException();
    Platform::Ref<EasySettingDialog> self(this);
    m_dialogAnimation->Open();
    m_workLevels.Dispose();
    m_workTypes.Dispose();
    // The lists are replaced before OnChange is assigned below, so the handlers belong to this
    // opening's lists.
    m_workLevels = Sorvel::SelectableList<int>(MyProjectConst::WorkLevels());
    m_workTypes = Sorvel::SelectableList<WorkType>(WorkTypeExtensionMethods::All());
    Redraw(true);

    using Result = std::shared_ptr<const EasySettingDialogResultData>;
    DialogAnswer<Result> answer(this, m_dialogFade.Get(), m_closeButton.Get(), nullptr);
    m_changeButton->SetOnClick([result = answer.Result(), self]() mutable {
        auto* dialog = self.Get();
        if (!dialog) return;
        EasySettingDialogResultData data{dialog->m_workLevels.ToList(), dialog->m_workTypes.ToList()};
        // An entry switched off and on again moves to the end: levels 1, 2, 3 become 2, 3, 1 after
        // toggling 1, and sorting restores 1, 2, 3.
        std::sort(data.WorkLevels.begin(), data.WorkLevels.end());
        std::sort(data.WorkTypes.begin(), data.WorkTypes.end());
        result.TrySetResult(std::make_shared<const EasySettingDialogResultData>(std::move(data)));
    });
    auto redraw = [self] {
        if (auto* dialog = self.Get()) dialog->Redraw(false);
    };
    m_workLevels.OnChange() = redraw;
    m_workTypes.OnChange() = redraw;

    Platform::Task<Result> wait = answer.WaitAsync();
    Result chosen = co_await std::move(wait);
    // A dialog destroyed during the wait ends in a cancellation, which the caller can tell apart
    // from the null of a dismissal.
    if (!self) throw Platform::OperationCanceledException();
    co_return chosen;
}

void EasySettingDialog::Redraw(bool isFirst) {
    m_filterWorkLevelToggleArray->Setup(FilterWorkLevelButtonData::Create(m_workLevels, isFirst));
    m_filterWorkTypeToggleArray->Setup(FilterWorkTypeButtonData::CreateWorkType(m_workTypes, isFirst));
    // Evaluated on each redraw, so switching off the last level or the last type blocks Change at
    // once.
    m_changeButton->SetRaycastTargetWithGrayOut(m_workLevels.Count() > 0 && m_workTypes.Count() > 0);
}

Platform::Task<void> EasySettingDialog::CloseAsync() {
    if (!m_dialogAnimation) co_return;
    Platform::Task<void> close = m_dialogAnimation->CloseAsync();
    co_await std::move(close);
}

}  // namespace MyProject::WorkShowSetting
