#include "Base/Scripts/UI/WorkGridView/WorkFileButtonCell.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkFileButtonCell, WorkFileButtonCell);

void WorkFileButtonCell::Awake() {
    Platform::Ref<WorkFileButtonCell> self(this);
    if (auto* file = m_workFileButton.Get()) file->SetOnClick([self] {
        auto* cell = self.Get();
        if (cell && cell->m_workData && cell->Context() && cell->Context()->OnClick) cell->Context()->OnClick(*cell->m_workData);
    });
}

void WorkFileButtonCell::UpdateContent(const WorkData* const& item) {
    m_workData = item;
    if (!item) return;
    if (auto* file = m_workFileButton.Get()) file->Setup(*item);
    if (auto* name = m_workNameText.Get()) name->Setup(item->GetName(true));
    WorkFileButtonGridViewContext* context = Context();
    if (context && context->PlayWorkData == item) {
        if (auto* player = m_tweenScaleInPlayer.Get()) {
            m_scaleInTween = player->Play();
            m_scaleInTween.Pause();
        }
        context->PlayWorkData = nullptr;
    }
}

}  // namespace MyProject
