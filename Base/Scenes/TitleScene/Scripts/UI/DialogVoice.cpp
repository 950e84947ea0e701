/*
 * Starts a voice in the background and ends it whether the stop comes before or after the start.
 * The object and its coroutine share one slot, so the coroutine can still read it after the object
 * is gone.
 */
#include "Base/Scenes/TitleScene/Scripts/UI/DialogVoice.h"
#include <optional>
#include <utility>
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"

namespace MyProject {

DialogVoice::DialogVoice(const Platform::Component* owner, std::string voicePath) { StartAsync(owner, std::move(voicePath), m_slot).Forget(); }

void DialogVoice::Stop() {
    // Set even when no handle has arrived yet: a start still under way finds the flag and disposes
    // of its own handle.
    m_slot->stopped = true;
    // Moving the handle out empties the slot, so a second Stop, such as the destructor's, disposes
    // of nothing twice.
    if (auto handle = std::move(m_slot->handle)) handle->Dispose();
}

Platform::Task<void> DialogVoice::StartAsync(const Platform::Component* owner, std::string voicePath, std::shared_ptr<Slot> slot) {
    Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>> play = VoicePlayer::PlayAsync(owner, std::move(voicePath), std::nullopt, false);
    std::shared_ptr<Sorvel::StoppableAudioHandle> handle = co_await std::move(play);
    if (!handle) co_return;
    if (slot->stopped) handle->Dispose();
    else slot->handle = std::move(handle);
}

}  // namespace MyProject
