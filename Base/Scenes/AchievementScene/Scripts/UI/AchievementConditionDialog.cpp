/*
 * Asks whether the player wants to go and earn a locked achievement, and speaks its text
 * meanwhile. OpenAsync routes the buttons into one completion source, fills the panel through
 * Setup, plays the opening animation and then waits for the answer. Setup can also be called on
 * its own to show another row. Voice playback runs beside all this, and m_voiceRequest decides
 * which pending load may still keep its handle. The caller ends the dialog with CloseAsync after
 * the answer.
 */
#include "Base/Scenes/AchievementScene/Scripts/UI/AchievementConditionDialog.h"
#include <utility>
#include "Base/Scripts/Achievement/AchievementMaster/AchievementMasterExtras.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(AchievementConditionDialog, AchievementConditionDialog);

Platform::Task<bool> AchievementConditionDialog::OpenAsync(std::shared_ptr<PlayerData> playerData, const AchievementMaster& achievementMaster) {
    if (!m_dialogAnimation || !m_panel || !m_dialogFade || !m_closeButton || !m_collectButton) throw Platform::NullReferenceException();
    Platform::Ref<AchievementConditionDialog> self(this);
    // Lives in the coroutine frame, so the Back key registration is released on an answer, a
    // cancellation or an exception alike.
    struct BackKeyScope {
        std::shared_ptr<Sorvel::IDisposable> handle;
        ~BackKeyScope() { handle->Dispose(); }
    } backKey{AndroidBackKey::Add(this, m_closeButton.Get())};

    Platform::TaskCompletionSource<bool> answer;
    // The first press settles the answer. Later ones fail quietly in TrySet, and a press during
    // the opening animation is kept until the await below.
    auto no = [answer]() mutable { answer.TrySetResult(false); };
    m_dialogFade->SetOnClick(no);
    m_closeButton->SetOnClick(no);
    m_collectButton->SetOnClick([answer]() mutable { answer.TrySetResult(true); });
    // Without this, destroying the node would leave the caller waiting for a press that cannot
    // come.
    GetNode()->DestroyToken().Register([answer]() mutable { answer.TrySetCanceled(); });

    Setup(std::move(playerData), achievementMaster);
    Platform::Task<void> open = m_dialogAnimation->OpenAsync();
    co_await std::move(open);
    if (!self) throw Platform::OperationCanceledException();
    const bool result = co_await answer.GetTask();
    co_return result;
}

void AchievementConditionDialog::Setup(std::shared_ptr<PlayerData> playerData, const AchievementMaster& achievementMaster) {
    if (auto* panel = m_panel.Get()) panel->Setup(true, achievementMaster, achievementMaster.GetStatus(*playerData));
    StopVoice();
    PlayVoiceAsync(achievementMaster).Forget();
}

Platform::Task<void> AchievementConditionDialog::PlayVoiceAsync(const AchievementMaster& achievementMaster) {
    Platform::Ref<AchievementConditionDialog> self(this);
    // Setup raises the counter twice, in StopVoice and here: the first voice gets request 2, a
    // second Setup moves the counter to 4, and the first load then sees 2 != 4 and drops its
    // handle.
    const int request = ++m_voiceRequest;
    Platform::Task<VoicePlayer::HandlePtr> play = VoicePlayer::PlayAsync(this, achievementMaster, std::nullopt, true);
    VoicePlayer::HandlePtr handle = co_await std::move(play);
    // A newer row or a close came first: this voice is not wanted any more.
    if (!self || request != self->m_voiceRequest) {
        if (handle) handle->Dispose();
        co_return;
    }
    m_stoppableAudioHandle = std::move(handle);
}

void AchievementConditionDialog::StopVoice() {
    // Raising the counter also disowns a load still under way, which has no handle to dispose yet.
    ++m_voiceRequest;
    if (m_stoppableAudioHandle) m_stoppableAudioHandle->Dispose();
    m_stoppableAudioHandle.reset();
}

Platform::Task<void> AchievementConditionDialog::CloseAsync() {
    StopVoice();
    if (auto* animation = m_dialogAnimation.Get()) {
        Platform::Task<void> close = animation->CloseAsync();
        co_await std::move(close);
    }
}

}  // namespace MyProject
