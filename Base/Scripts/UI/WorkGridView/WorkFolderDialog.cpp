/*
 * Runs the folder dialog as one coroutine from opening to answer. OpenAsync fills the grid and
 * window, plays the opening, starts a prepared scale-in, then connects the buttons and waits for a
 * single answer, a work or null. CloseAsync is a separate step for the caller. Both hold a Ref to
 * the dialog and test it after waiting, since the node may be destroyed meanwhile.
 */
#include "Base/Scripts/UI/WorkGridView/WorkFolderDialog.h"
#include <utility>
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/WorkFolderData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkFolderDialog, WorkFolderDialog);

Platform::Task<const WorkData*> WorkFolderDialog::OpenAsync(std::shared_ptr<PlayerData>, const WorkFolderData* workFolderData,
                                                            bool isPlayOpenAnimation) {
    if (!workFolderData) throw Platform::ArgumentNullException("workFolderData");
    Platform::Ref<WorkFolderDialog> self(this);
    const Platform::CancellationToken token = GetNode()->DestroyToken();
    m_isOpen = true;
    // Filled before the opening animation, so the works are in place as the dialog appears and a
    // marked cell can prepare its scale-in.
    if (auto* grid = m_workFileButtonGridView.Get()) grid->Setup(workFolderData->WorkDatas());
    if (auto* title = m_workFolderName.Get()) title->SetText(workFolderData->WorkFolderNameWithoutNewLine());
    if (auto* window = m_workTypeImageWindow.Get()) window->Setup(workFolderData->WorkType(), WorkFileImageType::FOLDER_DIALOG_WINDOW);
    if (auto* frame = m_workTypeImageFrame.Get()) frame->Setup(workFolderData->WorkType(), WorkFileImageType::FOLDER_DIALOG_FRAME);

    if (auto* animation = m_dialogAnimation.Get()) {
        Platform::Task<void> open = animation->OpenIfAsync(isPlayOpenAnimation);
        co_await std::move(open);
    }
    // When the animation is skipped, one frame still passes before the cells are asked for their
    // scale-in.
    if (!isPlayOpenAnimation) co_await Platform::NextFrame(token);
    // Members must not be touched after a wait until this test has passed.
    if (!self) throw Platform::OperationCanceledException();

    if (auto* grid = m_workFileButtonGridView.Get()) {
        Platform::Tween scaleIn = grid->ScaleInTween();
        if (scaleIn.IsActive()) {
            // Linked to the node before playing, so the tween does not outlive the dialog.
            scaleIn.SetLink(GetNode());
            scaleIn.Play();
        }
    }
    if (auto* close = m_closeButton.Get()) AndroidBackKey::Add(close, close);

    // Shared by the handlers below, and the first result wins: if a work is tapped and then the
    // fade, the work is the answer and the later null is ignored.
    auto answer = std::make_shared<Platform::TaskCompletionSource<const WorkData*>>();
    auto dismiss = [answer] { answer->TrySetResult(static_cast<const WorkData*>(nullptr)); };
    if (auto* fade = m_dialogFade.Get()) fade->SetOnClick(dismiss);
    if (auto* close = m_closeButton.Get()) close->SetOnClick(dismiss);
    if (auto* grid = m_workFileButtonGridView.Get()) grid->SetOnClick([answer](const WorkData& work) { answer->TrySetResult(&work); });

    // Destroying the node cancels the wait, which would otherwise never end because no button is
    // left to answer it.
    Platform::Task<const WorkData*> wait = Platform::AttachExternalCancellation(answer->GetTask(), token);
    const WorkData* chosen = co_await std::move(wait);
    if (!self) throw Platform::OperationCanceledException();
    // Undoes the back key entry and the handlers, so a dialog that stays open after its answer no
    // longer reacts to taps.
    if (auto* close = m_closeButton.Get()) AndroidBackKey::Remove(close);
    if (auto* fade = m_dialogFade.Get()) fade->SetOnClick(nullptr);
    if (auto* close = m_closeButton.Get()) close->SetOnClick(nullptr);
    if (auto* grid = m_workFileButtonGridView.Get()) grid->SetOnClick(nullptr);
    co_return chosen;
}

Platform::Task<void> WorkFolderDialog::CloseAsync() {
    Platform::Ref<WorkFolderDialog> self(this);
    if (auto* animation = m_dialogAnimation.Get()) {
        Platform::Task<void> close = animation->CloseAsync();
        co_await std::move(close);
    }
    if (!self) co_return;
    // Set only after the closing animation, so IsOpen stays true while the dialog is still moving
    // out.
    m_isOpen = false;
    if (auto* window = m_workTypeImageWindow.Get()) window->Dispose();
    if (auto* frame = m_workTypeImageFrame.Get()) frame->Dispose();
}

}  // namespace MyProject
