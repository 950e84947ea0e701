/*
 * Spreads one work's values over the parts of its button and releases them again. Each part is
 * looked up through its Ref and passed over when it is not there, so a button may lack some of
 * them.
 */
#include "Base/Scripts/UI/Work/WorkFileButton.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UICanvasGroupExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkFileButton, WorkFileButton);

void WorkFileButton::SetOnClick(std::function<void()> action) {
    if (auto* button = m_buttonEvent.Get()) button->SetOnClick(std::move(action));
}

void WorkFileButton::SetupParts(bool canAging, WorkType workType, int workLevel, bool isCompleted, bool isNew, bool isUpdate,
                                bool isSpeaker) {
    if (auto* aging = m_agingButton.Get()) aging->SetEnabled(canAging);
    if (auto* file = m_workFileImage.Get()) file->Setup(workType, WorkFileImageType::FILE_FRAME);
    if (auto* level = m_levelIcon.Get()) level->Setup(workLevel);
    if (auto* medal = m_medalIcon.Get()) medal->Setup(workLevel, workType, isCompleted, false);
    if (auto* badge = m_workNewIcon.Get()) badge->Setup(isNew, workType);
    if (auto* badge = m_workUpdateIcon.Get()) badge->Setup(isUpdate, workType);
    // The mark is shown or hidden through its canvas group alone, so Dispose has nothing to
    // release for it.
    if (auto* speaker = m_speakerIcon.Get()) Sorvel::CanvasGroupExtensionMethods::SetVisible(speaker, isSpeaker);
}

void WorkFileButton::SetVisible(bool isVisible) {
    if (auto* group = m_canvasGroup.Get()) Sorvel::CanvasGroupExtensionMethods::SetVisible(group, isVisible);
}

void WorkFileButton::Dispose() {
    // Forgetting the work lets a later Setup with the same object fill the parts again; otherwise
    // it would return early and leave them disposed.
    m_workData = nullptr;
    if (auto* p = m_workFileImage.Get()) p->Dispose();
    if (auto* p = m_levelIcon.Get()) p->Dispose();
    if (auto* p = m_medalIcon.Get()) p->Dispose();
    if (auto* p = m_thumbnailImage.Get()) p->Dispose();
    if (auto* p = m_workNewIcon.Get()) p->Dispose();
    if (auto* p = m_workUpdateIcon.Get()) p->Dispose();
}

}  // namespace MyProject
