/*
 * Shows one work in a reusable cell and sends taps to the handler in the grid's shared context.
 * UpdateContent may claim the context's mark as a scale-in, and OnUnbind offers it back using the
 * same m_workData.
 */
#include "Base/Scripts/UI/WorkGridView/WorkFileButtonCell.h"
#include "Base/Scripts/UI/GridEntrance/GridMark.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkFileButtonCell, WorkFileButtonCell);

void WorkFileButtonCell::Awake() {
    Platform::Ref<WorkFileButtonCell> self(this);
    // Looks the cell and its work up at each tap, so one registration serves every work the cell
    // later shows.
    if (auto* file = m_workFileButton.Get()) file->SetOnClick([self] {
        auto* cell = self.Get();
        if (cell && cell->m_workData && cell->Context() && cell->Context()->OnClick) cell->Context()->OnClick(*cell->m_workData);
    });
}

void WorkFileButtonCell::OnUnbind() {
    if (auto* context = Context()) GridMark::Return(m_scaleInTween, context->PlayWorkData, m_workData);
}

void WorkFileButtonCell::UpdateContent(const WorkData* const& item) {
    m_workData = item;
    // The null is already stored, so taps do nothing.
    if (!item) return;
    if (auto* file = m_workFileButton.Get()) file->Setup(*item);
    if (auto* name = m_workNameText.Get()) name->Setup(item->GetName(true));
    if (auto* context = Context()) GridMark::Take(m_scaleInTween, m_tweenScaleInPlayer.Get(), context->PlayWorkData, item);
}

}  // namespace MyProject
