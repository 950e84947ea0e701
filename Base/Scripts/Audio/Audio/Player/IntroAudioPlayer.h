#pragma once
#include <memory>
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace Platform {
class AudioClip;
class AudioSource;
}  // namespace Platform

namespace MyProject {

// Plays an intro once and hands over to the loop part on the audio clock, so there is no gap between them.
class IntroAudioPlayer final : public Platform::Component {
public:
    void Play(const std::shared_ptr<Platform::AudioClip>& introAudioClip, const std::shared_ptr<Platform::AudioClip>& loopAudioClip);
    void Stop();
    void SetVolume(float volume);

    void SetSources(Platform::AudioSource* introAudioSource, Platform::AudioSource* loopAudioSource) {
        m_introAudioSource = introAudioSource;
        m_loopAudioSource = loopAudioSource;
    }

private:
    Platform::Ref<Platform::AudioSource> m_introAudioSource;
    Platform::Ref<Platform::AudioSource> m_loopAudioSource;
    PLATFORM_FIELDS(IntroAudioPlayer, m_introAudioSource, m_loopAudioSource)
};

}  // namespace MyProject
