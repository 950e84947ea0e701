/*
 * Plays the gate's one fixed voice file through VoicePlayer and hands the caller the handle that
 * can stop it.
 */
#include "Base/Scripts/UI/ParentalGate/ParentalGateVoice.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"

namespace MyProject::ParentalGateVoice {

Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>> PlayAsync(const Platform::Component* gate) {
    co_return co_await VoicePlayer::PlayAsync(gate, VOICE_FILE_NAME, 1.0f, true);
}

}  // namespace MyProject::ParentalGateVoice
