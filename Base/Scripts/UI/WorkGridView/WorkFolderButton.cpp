/*
 * Fills a folder's button from its data and empties it again when the cell turns to a work. Setup
 * and Dispose share m_workFolderData, which remembers the folder on show and lets Setup skip
 * repeated calls. Each part is optional: a reference that is not set is passed over.
 */
#include "Base/Scripts/UI/WorkGridView/WorkFolderButton.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include <utility>
#include "Base/Scripts/System/Data/WorkFolderData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UICanvasGroupExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkFolderButton, WorkFolderButton);

void WorkFolderButton::SetOnClick(std::function<void()> action) {
    if (auto* b = m_buttonEvent.Get()) b->SetOnClick(std::move(action));
}

void WorkFolderButton::SetVisible(bool isVisible) { Sorvel::CanvasGroupExtensionMethods::SetVisible(m_canvasGroup.Get(), isVisible); }

void WorkFolderButton::Setup(const WorkFolderData& workFolderData) {
    // Compares addresses, not contents: a folder whose data changed in place is not redrawn until
    // Dispose or another folder comes between.
    if (m_workFolderData == &workFolderData) return;
    m_workFolderData = &workFolderData;
    if (auto* image = m_workTypeImage.Get()) image->Setup(workFolderData.WorkType(), WorkFileImageType::FOLDER);
    if (auto* icons = m_workFolderLevelIcons.Get()) icons->Setup(workFolderData.WorkLevels());
    if (auto* thumbnail = m_thumbnailImage.Get()) thumbnail->Setup(workFolderData, true);
    if (auto* progress = m_workFolderProgress.Get()) progress->Setup(workFolderData);
    if (auto* icon = m_workNewIcon.Get()) icon->Setup(workFolderData.IsNew(), workFolderData.WorkType());
    if (auto* icon = m_workUpdateIcon.Get()) icon->Setup(workFolderData.IsUpdate(), workFolderData.WorkType());
    if (auto* aging = m_agingButton.Get()) aging->SetEnabled(WorkAgingTest::CanAging(workFolderData));
}

void WorkFolderButton::Dispose() {
    // Clearing the pointer makes the next Setup run in full. Without it, showing the same folder
    // again would return early and leave the parts disposed.
    m_workFolderData = nullptr;
    if (auto* image = m_workTypeImage.Get()) image->Dispose();
    if (auto* icons = m_workFolderLevelIcons.Get()) icons->Dispose();
    if (auto* thumbnail = m_thumbnailImage.Get()) thumbnail->Dispose();
    if (auto* icon = m_workNewIcon.Get()) icon->Dispose();
    if (auto* icon = m_workUpdateIcon.Get()) icon->Dispose();
}

}  // namespace MyProject
