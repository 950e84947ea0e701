/*
 * Plays two clips back to back on two sources, starting the first at once and booking the second
 * for the moment the first ends.
 */
#include "Base/Scripts/Audio/Audio/Player/IntroAudioPlayer.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(IntroAudioPlayer, IntroAudioPlayer);

void IntroAudioPlayer::Play(const std::shared_ptr<Platform::AudioClip>& introAudioClip, const std::shared_ptr<Platform::AudioClip>& loopAudioClip) {
    Stop();
    auto* intro = m_introAudioSource.Get();
    auto* loop = m_loopAudioSource.Get();
    // With either source gone nothing starts, as an intro without its loop would end in silence.
    if (!intro || !loop) return;
    intro->SetClip(introAudioClip);
    intro->Play();
    // An intro that starts at 10.0 s on the audio clock and lasts 4.5 s puts the loop at 14.5 s.
    loop->SetClip(loopAudioClip);
    // The intro's own start time, so the loop begins on its last sample whatever the clock did meanwhile.
    loop->PlayScheduled(intro->StartDspTime() + static_cast<double>(introAudioClip->length()));
}

void IntroAudioPlayer::Stop() {
    if (auto* s = m_introAudioSource.Get()) s->Stop();
    if (auto* s = m_loopAudioSource.Get()) s->Stop();
}

void IntroAudioPlayer::SetVolume(float volume) {
    if (auto* s = m_introAudioSource.Get()) s->SetVolume(volume);
    if (auto* s = m_loopAudioSource.Get()) s->SetVolume(volume);
}

}  // namespace MyProject
