/*
 * Runs the large card dialog as one coroutine: load the pictures, play the opening, wait for a
 * close, play the closing. A completion source carries the press from the backdrop or close button
 * to the coroutine, and a scope object undoes the open state however it ends. Setup changes the
 * achievement without touching that sequence.
 */
#include "Base/Scenes/AchievementScene/Scripts/UI/AchievementDetailDialog.h"
#include <utility>
#include "Base/Scripts/Achievement/AchievementMaster/AchievementMaster.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(AchievementDetailDialog, AchievementDetailDialog);

void AchievementDetailDialog::Open(std::shared_ptr<PlayerData> playerData, const AchievementMaster& achievementMaster) {
    OpenAsync(std::move(playerData), achievementMaster).Forget();
}

Platform::Task<void> AchievementDetailDialog::OpenAsync(std::shared_ptr<PlayerData> playerData, const AchievementMaster& achievementMaster) {
    if (!m_dialogAnimation || !m_panel || !m_dialogFade || !m_closeButton) throw Platform::NullReferenceException();
    Platform::Ref<AchievementDetailDialog> self(this);
    // Only a pointer is kept, so the row must outlive the picture load, which reads it again after
    // its wait.
    const AchievementMaster* row = &achievementMaster;
    // Released on every way out, a failed picture load included: a registration left behind would
    // keep the Back key on a dialog that is not open.
    struct Scope {
        std::shared_ptr<Sorvel::IDisposable> backKey;
        Platform::Ref<AchievementDetailDialog> dialog;
        ~Scope() {
            backKey->Dispose();
            // The dialog may be destroyed before the scope ends, so it is reached through the Ref
            // and skipped when gone.
            if (auto* d = dialog.Get()) {
                d->m_isOpen = false;
                if (auto* panel = d->m_panel.Get()) panel->Dispose();
            }
        }
    } scope{AndroidBackKey::Add(this, m_closeButton.Get()), self};
    // Set before the pictures load, so IsOpen is already true while nothing has been animated yet.
    m_isOpen = true;

    Platform::TaskCompletionSource<bool> closed;
    auto close = [closed]() mutable { closed.TrySetResult(true); };
    m_dialogFade->SetOnClick(close);
    m_closeButton->SetOnClick(close);
    // A destroyed node cancels the wait, which ends the coroutine and so runs the scope.
    GetNode()->DestroyToken().Register([closed]() mutable { closed.TrySetCanceled(); });

    Platform::Task<void> setup = m_panel->SetupAsync(std::move(playerData), *row, true);
    co_await std::move(setup);
    if (!self) throw Platform::OperationCanceledException();
    Platform::Task<void> open = m_dialogAnimation->OpenAsync();
    co_await std::move(open);
    if (!self) throw Platform::OperationCanceledException();
    // A close that came during the opening animation has already completed this task, and the
    // dialog then goes straight on to closing.
    co_await closed.GetTask();
    if (!self) throw Platform::OperationCanceledException();
    // Awaited so that the scope disposes the panel and its pictures only after the animation has
    // finished.
    Platform::Task<void> closing = m_dialogAnimation->CloseAsync();
    co_await std::move(closing);
}

void AchievementDetailDialog::Setup(std::shared_ptr<PlayerData> playerData, const AchievementMaster& achievementMaster) {
    if (auto* panel = m_panel.Get()) panel->SetupAsync(std::move(playerData), achievementMaster, false).Forget();
}

}  // namespace MyProject
