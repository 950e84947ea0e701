/*
 * Connects the rows of the work list to the state and actions they share. A cell reads its switch
 * state from the hidden list in the context and reports taps through the context's callbacks,
 * without editing that list itself. UpdateContent binds a cell to a work, and ChangeAllShowSignal
 * makes bound cells read the list again.
 */
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/UI/WorkCellScrollRect.h"
#include <algorithm>
#include <string>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WorkShowSetting {

PLATFORM_REGISTER_COMPONENT(WorkCellScrollRect, WorkShowSettingWorkCellScrollRect);
PLATFORM_REGISTER_COMPONENT(WorkCell, WorkShowSettingWorkCell);

bool WorkCellScrollRectContext::IsShow(const WorkMaster& work) const {
    // Without a hidden list every work counts as shown.
    return !HideWorkIds || std::find(HideWorkIds->begin(), HideWorkIds->end(), work.WorkIdText()) == HideWorkIds->end();
}

void WorkCell::Awake() {
    // The handlers hold a Ref, so a tap arriving after the cell is gone does nothing.
    Platform::Ref<WorkCell> self(this);
    if (auto* button = m_detailButton.Get()) button->SetOnClick([self] {
        auto* cell = self.Get();
        if (cell && cell->m_workMaster && cell->Context() && cell->Context()->OnClickDetailButton) cell->Context()->OnClickDetailButton(*cell->m_workMaster);
    });
    // The switch flips itself on a tap.
    if (auto* toggle = m_slideToggle.Get()) toggle->OnChange() = [self] {
        auto* cell = self.Get();
        if (cell && cell->m_workMaster && cell->Context() && cell->Context()->OnChange)
            cell->Context()->OnChange(*cell->m_workMaster, cell->m_slideToggle->Value());
    };
    m_signal = Sorvel::MessageBroker::Add<ChangeAllShowSignal>(this, &WorkCell::OnChangeAllShow);
}

void WorkCell::OnDestroy() {
    if (m_signal) m_signal->Dispose();
    m_signal.reset();
}

void WorkCell::UpdateContent(const WorkMaster* const& work) {
    if (!work) return;
    // Runs before the same-work exit below, because the hidden list may have changed while the
    // work stayed the same.
    if (auto* toggle = m_slideToggle.Get(); toggle && Context()) toggle->Setup(Context()->IsShow(*work));
    if (work == m_workMaster) return;
    m_workMaster = work;
    // The label is one above the index, so index 0 reads "1".
    if (auto* number = m_numberText.Get()) number->SetText(std::to_string(Index() + 1));
    if (auto* icon = m_levelIcon.Get()) icon->Setup(work->WorkLevel());
    if (auto* type = m_workTypeImage.Get()) type->Setup(work->WorkType());
    if (auto* thumbnail = m_workThumbnailImage.Get()) thumbnail->Setup(*work);
    if (auto* name = m_workNameText.Get()) name->Setup(*work);
}

void WorkCell::OnChangeAllShow(const ChangeAllShowSignal&) {
    // The state is read when the signal arrives, so the sender must change the hidden list first.
    if (m_workMaster && Context())
        if (auto* toggle = m_slideToggle.Get()) toggle->SetupAndPlay(Context()->IsShow(*m_workMaster));
}

}  // namespace MyProject::WorkShowSetting
