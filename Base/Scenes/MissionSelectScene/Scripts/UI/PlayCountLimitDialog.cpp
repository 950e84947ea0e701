/*
 * Shows the daily play limit, speaks the line that belongs to it and finishes once the child has
 * closed the dialog. One coroutine does it all: it wires the close button, starts the voice, waits
 * for the tap, then stops the voice and plays the closing animation.
 */
#include "Base/Scenes/MissionSelectScene/Scripts/UI/PlayCountLimitDialog.h"
#include <string>
#include "Base/Scenes/TitleScene/Scripts/ScopeExit.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Text/Text.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(PlayCountLimitDialog, PlayCountLimitDialog);

// The player data is read before the wait for the tap and not after it. The open flag is raised at
// once.
Platform::Task<void> PlayCountLimitDialog::OpenAsync(const PlayerData& playerData) {
    Platform::Ref<PlayCountLimitDialog> self(this);
    m_isOpen = true;
    if (auto* text = m_countText.Get())
        text->SetText(TextIds::MISSION_SELECT_PLAY_COUNT_LIMIT().FormatWith(playerData.PlayCountLimit()).Value());
    // Shared with the click handler, so it outlives whichever of the two goes first. TrySetResult
    // lets a second tap pass without effect.
    auto closed = std::make_shared<Platform::TaskCompletionSource<bool>>();
    CloseButton* close = m_closeButton.Get();
    // Wired before the voice is awaited: a tap during loading is kept, and the wait further down
    // then ends at once.
    if (close) close->SetOnClick([closed] { closed->TrySetResult(true); });
    std::shared_ptr<Sorvel::IDisposable> backKey = close ? AndroidBackKey::Add(this, close) : nullptr;
    ScopeExit releaseBackKey(backKey);
    if (auto* animation = m_dialogAnimation.Get()) animation->Open();
    std::shared_ptr<Sorvel::StoppableAudioHandle> voice;
    if (const auto* row = playerData.PlayCountLimitMaster(); row && !row->VoiceFileName().empty()) {
        try {
            std::string name = row->VoiceFileName();
            Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>> play = VoicePlayer::PlayAsync(this, std::move(name), std::nullopt, true);
            voice = co_await std::move(play);
        } catch (const Platform::OperationCanceledException&) {
            // Cancellation has to end the whole task, so it is passed on before the handler below
            // can take it for a voice that failed.
            throw;
        } catch (const std::exception&) {
            // A voice that cannot play leaves the notice silent, as a fire-and-forget voice would.
        }
    }
    co_await closed->GetTask();
    // Done ahead of the check on the dialog, so the voice stops even if the dialog has been
    // destroyed meanwhile.
    if (voice) voice->Dispose();
    if (!self) co_return;
    if (auto* animation = m_dialogAnimation.Get()) co_await animation->CloseAsync();
    // Lowered after the closing animation, so IsOpen stays true while the dialog is still moving
    // out.
    if (self) m_isOpen = false;
}

}  // namespace MyProject
