/*
 * Lets the user edit copies of three filter lists and returns them when Change is pressed.
 * OpenAsync loads the lists, resets the all-select flag, draws, wires the handlers and then waits
 * for an answer. A tap on a row changes one list and leads to Redraw, while the two all-buttons
 * flip the flag, whose change handler fills or clears the three lists together. The lists are
 * members because the row handlers keep references to them.
 */
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/UI/FilterDialog.h"
#include <utility>
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/UI/Dialog/DialogAnswer.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WorkShowSetting {

PLATFORM_REGISTER_COMPONENT(FilterDialog, WorkShowSettingFilterDialog);

Platform::Task<std::shared_ptr<const FilterDialogResultData>> FilterDialog::OpenAsync(const std::vector<int>& workLevels,
                                                                                    const std::vector<WorkType>& workTypes,
                                                                                    const std::vector<ShowType>& showTypes) {
    if (!m_dialogAnimation || !m_dialogFade || !m_closeButton || !m_changeButton || !m_allSelectButton || !m_allUnselectButton ||
        !m_filterWorkLevelButtonArray || !m_filterWorkTypeButtonArray || !m_filterShowTypeButtonArray)
        throw Platform::NullReferenceException();
    Platform::Ref<FilterDialog> self(this);
    m_dialogAnimation->Open();
    m_workLevels.Dispose();
    m_workTypes.Dispose();
    m_showTypes.Dispose();
    // The reference parameters are read here, before the wait, and are not used after it.
    m_workLevels = Sorvel::SelectableList<int>(workLevels);
    m_workTypes = Sorvel::SelectableList<WorkType>(workTypes);
    m_showTypes = Sorvel::SelectableList<ShowType>(showTypes);
    // Set without the callback because a handler from an earlier opening may still be attached;
    // going from true to false would run OnChangeAllSelect and replace the caller's lists with
    // full ones.
    m_isAllSelect.SetValueWithoutCallback(false);
    Redraw();

    using Result = std::shared_ptr<const FilterDialogResultData>;
    DialogAnswer<Result> answer(this, m_dialogFade.Get(), m_closeButton.Get(), nullptr);
    m_changeButton->SetOnClick([result = answer.Result(), self]() mutable {
        if (auto* dialog = self.Get())
            result.TrySetResult(std::make_shared<const FilterDialogResultData>(
                FilterDialogResultData{dialog->m_workLevels.ToList(), dialog->m_workTypes.ToList(), dialog->m_showTypes.ToList()}));
    });
    // Both buttons share one handler, since Redraw shows just one of them at a time. From false, a
    // press on "unselect all" gives true and clears the lists; the next press, on "select all",
    // gives false and fills them.
    auto flip = [self] {
        if (auto* dialog = self.Get()) dialog->m_isAllSelect.SetValue(!dialog->m_isAllSelect.Value());
    };
    m_allSelectButton->SetOnClick(flip);
    m_allUnselectButton->SetOnClick(flip);
    auto redraw = [self] {
        if (auto* dialog = self.Get()) dialog->Redraw();
    };
    m_workLevels.OnChange() = redraw;
    m_workTypes.OnChange() = redraw;
    m_showTypes.OnChange() = redraw;
    m_isAllSelect.OnChange() = [self] {
        if (auto* dialog = self.Get()) dialog->OnChangeAllSelect();
    };

    Platform::Task<Result> wait = answer.WaitAsync();
    Result chosen = co_await std::move(wait);
    // Without this check a dialog destroyed during the wait could look like a dismissal, as both
    // might yield null.
    if (!self) throw Platform::OperationCanceledException();
    co_return chosen;
}

// The flag tells which of the two all-buttons was pressed last: true after "unselect all".
void FilterDialog::OnChangeAllSelect() {
    if (m_isAllSelect.Value()) {
        // The lists change silently so that the single Redraw at the end draws the final state,
        // instead of one redraw per list with the others still in their old state.
        m_workLevels.ClearWithoutCallback();
        m_workTypes.ClearWithoutCallback();
        m_showTypes.ClearWithoutCallback();
    } else {
        m_workLevels.SetWithoutCallback(MyProjectConst::WorkLevels());
        m_workTypes.SetWithoutCallback(WorkTypeExtensionMethods::All());
        m_showTypes.SetWithoutCallback(ShowTypeExtensionMethods::All());
    }
    Redraw();
}

void FilterDialog::Redraw() {
    m_filterWorkLevelButtonArray->Setup(FilterWorkLevelButtonData::Create(m_workLevels, false));
    m_filterWorkTypeButtonArray->Setup(FilterWorkTypeButtonData::CreateWorkType(m_workTypes, false));
    m_filterShowTypeButtonArray->Setup(FilterShowTypeButtonData::Create(m_showTypes));
    // The visible button offers the opposite of the last all-action, so a dialog that has just
    // opened shows "unselect all" even when its lists came in empty.
    m_allSelectButton->GetNode()->SetActive(m_isAllSelect.Value());
    m_allUnselectButton->GetNode()->SetActive(!m_isAllSelect.Value());
}

Platform::Task<void> FilterDialog::CloseAsync() {
    // A missing animation ends the close quietly, whereas OpenAsync throws for it.
    if (!m_dialogAnimation) co_return;
    Platform::Task<void> close = m_dialogAnimation->CloseAsync();
    co_await std::move(close);
}

}  // namespace MyProject::WorkShowSetting
