/*
 * Fills one row of the work record list and reports clicks on it. UpdateContent keeps a copy of
 * the record and passes its work's details to the icons and texts, while the click handler set in
 * Awake hands that copy to the OnClick of the list's shared context.
 */
#include "Base/Scenes/Notebook/WorkRecordScene/Scripts/UI/WorkRecordCell.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WorkRecord {

PLATFORM_REGISTER_COMPONENT(WorkRecordCell, WorkRecordCell);
PLATFORM_REGISTER_COMPONENT(WorkRecordCellScrollRect, WorkRecordCellScrollRect);

void WorkRecordCell::Awake() {
    Platform::Ref<WorkRecordCell> self(this);
    // The record and the context are looked up at click time, so the handler is set once and still
    // reports the latest record. A click before the first UpdateContent does nothing.
    if (auto* button = m_button.Get()) button->SetOnClick([self] {
        auto* cell = self.Get();
        if (!cell || !cell->m_record) return;
        auto* context = cell->Context();
        if (context && context->OnClick) context->OnClick(*cell->m_record);
    });
}

void WorkRecordCell::UpdateContent(const WorkRecordData& record) {
    m_record = record;
    const WorkMaster* work = record.WorkMaster();
    if (!work) return;
    if (auto* name = m_workNameText.Get()) name->Setup(work->WorkName());
    if (auto* level = m_levelIcon.Get()) level->Setup(work->WorkLevel());
    if (auto* thumbnail = m_workThumbnailImage.Get()) thumbnail->Setup(*work);
    const auto& seals = record.SealMasters();
    // The slots decide the number of rounds: with 3 seals and 10 slots, slots 0 to 2 get a seal
    // and the other seven get null, which hides them.
    for (size_t i = 0; i < m_missionIcons.size(); ++i)
        if (auto* icon = m_missionIcons[i].Get()) icon->Setup(i < seals.size() ? seals[i] : nullptr);
    if (auto* medal = m_medalIcon.Get()) medal->Setup(work->WorkLevel(), work->WorkType(), record.IsCompleted());
}

}  // namespace MyProject::WorkRecord
