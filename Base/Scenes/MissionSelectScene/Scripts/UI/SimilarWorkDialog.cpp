/*
 * Shows a grid of similar works and returns the one tapped, or null when the dialog is dismissed.
 * A tap travels from the cell through the context shared by the grid to the handler that OpenAsync
 * put there, which completes the pending answer. OpenAsync leaves the dialog on screen; CloseAsync
 * plays it out and lowers the open flag.
 */
#include "Base/Scenes/MissionSelectScene/Scripts/UI/SimilarWorkDialog.h"
#include "Base/Scenes/TitleScene/Scripts/ScopeExit.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/UI/DevelopmentDisplay/WorkIdText.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Base/Scripts/UI/Work/WorkFileButton.h"
#include "Base/Scripts/UI/Work/WorkNameText.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SimilarWorkCell, SimilarWorkCell);
PLATFORM_REGISTER_COMPONENT(SimilarWorkGridView, SimilarWorkGridView);
PLATFORM_REGISTER_COMPONENT(SimilarWorkDialog, SimilarWorkDialog);

// The handler is set once and reads m_workData at the moment of the tap, so a cell that has been
// given another work reports the current one. The reference makes a tap after the cell's end do
// nothing.
void SimilarWorkCell::Start() {
    if (auto* button = m_workFileButton.Get())
        button->SetOnClick([ref = Platform::Ref<SimilarWorkCell>(this)] {
            SimilarWorkCell* cell = ref.Get();
            if (!cell || !cell->Context() || !cell->Context()->OnClick) return;
            cell->Context()->OnClick(cell->m_workData);
        });
}

// Keeps the pointer without owning the work, so the works must outlive the cells. With null, the
// button and texts keep what they showed before.
void SimilarWorkCell::UpdateContent(const WorkData* const& workData) {
    m_workData = workData;
    if (!workData) return;
    if (auto* button = m_workFileButton.Get()) button->Setup(*workData);
    if (auto* name = m_workNameText.Get()) name->Setup(workData->GetName(true));
    if (auto* id = m_workIdText.Get()) id->Setup(workData->WorkId().Value());
}

Platform::Task<const WorkData*> SimilarWorkDialog::OpenAsync(std::shared_ptr<PlayerData>, std::vector<const WorkData*> similarWorkDatas) {
    m_isOpen = true;
    // Shared by all the handlers; whichever completes it first decides the result.
    auto answer = std::make_shared<Platform::TaskCompletionSource<const WorkData*>>();
    if (auto* grid = m_gridView.Get()) {
        grid->SetOnClick([answer](const WorkData* work) { answer->TrySetResult(work); });
        grid->Setup(similarWorkDatas);
    }
    if (auto* fade = m_dialogFade.Get()) fade->SetOnClick([answer] { answer->TrySetResult(nullptr); });
    if (auto* close = m_closeButton.Get()) close->SetOnClick([answer] { answer->TrySetResult(nullptr); });
    // The handlers are in place before this wait, so a choice made during the opening animation is
    // kept and returned right after it.
    if (auto* animation = m_dialogAnimation.Get()) co_await animation->OpenAsync();
    std::shared_ptr<Sorvel::IDisposable> backKey;
    // Back is registered only after the opening animation, and let go when this coroutine ends.
    if (auto* close = m_closeButton.Get()) backKey = AndroidBackKey::Add(this, close);
    ScopeExit releaseBackKey(backKey);
    Platform::Task<const WorkData*> chosen = answer->GetTask();
    const WorkData* result = co_await std::move(chosen);
    co_return result;
}

Platform::Task<void> SimilarWorkDialog::CloseAsync() {
    Platform::Ref<SimilarWorkDialog> self(this);
    if (auto* animation = m_dialogAnimation.Get()) co_await animation->CloseAsync();
    // IsOpen stays true from the start of OpenAsync until here, including the time between the
    // answer and the close.
    if (self) m_isOpen = false;
}

}  // namespace MyProject
