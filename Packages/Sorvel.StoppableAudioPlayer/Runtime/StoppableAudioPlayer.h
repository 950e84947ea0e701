#pragma once
#include <memory>
#include <optional>
#include <vector>
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace Platform {
class AudioClip;
}  // namespace Platform

namespace Sorvel {

// A small pool of audio sources: each play takes the first idle source and hands back a handle.
// Nothing is queued and no sound is cut off for a new one.
class StoppableAudioPlayer final : public Platform::Component {
public:
    void SetAudioSources(std::vector<Platform::Ref<Platform::AudioSource>> sources) { m_audioSources = std::move(sources); }
    const std::vector<Platform::Ref<Platform::AudioSource>>& AudioSources() const { return m_audioSources; }

    // The empty handle for no clip or no idle source. An absent volume or pitch keeps the source's own.
    std::shared_ptr<StoppableAudioHandle> Play(const std::shared_ptr<Platform::AudioClip>& clip,
                                               std::optional<float> volume = std::nullopt,
                                               std::optional<float> pitch = std::nullopt);
    // Stops every source of this pool that holds this very clip.
    void Stop(const std::shared_ptr<Platform::AudioClip>& clip);

private:
    std::vector<Platform::Ref<Platform::AudioSource>> m_audioSources;
    PLATFORM_FIELDS(StoppableAudioPlayer, m_audioSources)
};

}  // namespace Sorvel
