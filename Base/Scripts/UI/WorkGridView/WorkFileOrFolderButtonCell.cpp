/*
 * Shows a work, a folder or an empty place in one reusable cell that holds a button for each kind.
 * UpdateContent shows the matching button and releases the other, while taps go through the grid's
 * shared context to the handler for that kind. The context also carries the marked entry, which
 * UpdateContent may claim as a scale-in and OnUnbind offers back.
 */
#include "Base/Scripts/UI/WorkGridView/WorkFileOrFolderButtonCell.h"
#include "Base/Scripts/UI/GridEntrance/GridMark.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/System/Data/WorkFileOrFolderData.h"
#include "Base/Scripts/System/Data/WorkFolderData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UICanvasGroupExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkFileOrFolderButtonCell, WorkFileOrFolderButtonCell);

void WorkFileOrFolderButtonCell::Awake() {
    Platform::Ref<WorkFileOrFolderButtonCell> self(this);
    // Registered once; the entry is read at tap time, and the null check on the folder data drops
    // a tap when the entry is a work.
    if (auto* folder = m_workFolderButton.Get()) folder->SetOnClick([self] {
        auto* cell = self.Get();
        if (!cell || !cell->m_data || !cell->Context()) return;
        const WorkFolderData* folderData = cell->m_data->WorkFolderData();
        if (folderData && cell->Context()->OnClickWorkFolderButton) cell->Context()->OnClickWorkFolderButton(*folderData);
    });
    if (auto* file = m_workFileButton.Get()) file->SetOnClick([self] {
        auto* cell = self.Get();
        if (!cell || !cell->m_data || !cell->Context()) return;
        const WorkData* workData = cell->m_data->WorkData();
        if (workData && cell->Context()->OnClickWorkFileButton) cell->Context()->OnClickWorkFileButton(*workData);
    });
}

void WorkFileOrFolderButtonCell::OnUnbind() {
    if (auto* context = Context()) GridMark::Return(m_scaleInTween, context->PlayWorkFileOrFolderData, m_data);
}

void WorkFileOrFolderButtonCell::UpdateContent(const WorkFileOrFolderData* const& item) {
    m_isVisible = item != nullptr;
    Sorvel::CanvasGroupExtensionMethods::SetVisible(m_visibleBase.Get(), m_isVisible);
    // An empty place stops here: it sets up neither button and makes no claim on the mark.
    if (!item) return;
    m_data = item;
    const bool isFolder = item->IsFolder();
    if (auto* file = m_workFileButton.Get()) file->SetVisible(!isFolder);
    if (auto* folder = m_workFolderButton.Get()) folder->SetVisible(isFolder);
    if (isFolder) {
        if (auto* folder = m_workFolderButton.Get()) folder->Setup(*item->WorkFolderData());
        if (auto* name = m_workNameText.Get()) name->Setup(item->WorkFolderData()->WorkFolderName());
        // Disposing the folder or work button not in use lets go of what it showed for an earlier
        // entry.
        if (auto* file = m_workFileButton.Get()) file->Dispose();
    } else {
        if (auto* file = m_workFileButton.Get()) file->Setup(*item->WorkData());
        if (auto* name = m_workNameText.Get()) name->Setup(item->WorkData()->GetName(false));
        if (auto* folder = m_workFolderButton.Get()) folder->Dispose();
    }
    if (auto* context = Context()) GridMark::Take(m_scaleInTween, m_tweenScaleInPlayer.Get(), context->PlayWorkFileOrFolderData, item);
    // A reused cell must not carry on a fade-in begun for its previous entry.
    if (auto* fade = m_tweenFadeInPlayer.Get()) fade->Stop();
}

}  // namespace MyProject
