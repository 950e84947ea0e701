#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioPlayer.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class AudioClip;
class Node;
}  // namespace Platform

namespace MyProject {

// The one global sound-effect player: clips loaded once by path and kept, played fire-and-forget on
// its pool at option volume x correction. Nobody waits for or stops a sound effect.
class SePlayer final : public Platform::Component {
public:
    static void SetInstance(Platform::Node* node, SePlayer* player);
    static SePlayer* Instance();
    static void SetOptionVolume(float optionVolume);

    // Completes once the sound has started; nothing happens without a registered player or a clip. A
    // damaged file logs a warning naming it on its first play and plays nothing, then and after.
    static Platform::Task<void> PlayAsync(std::string audioClipPath, float correctionVolume);
    // A clip the caller holds; it is not kept in the table.
    static void Play(const std::shared_ptr<Platform::AudioClip>& audioClip, float correctionVolume);

    void SetAudioSource(Sorvel::StoppableAudioPlayer* player) { m_audioSource = player; }
    float OptionVolume() const { return m_optionVolume; }
    bool IsLoaded(const std::string& audioClipPath) const { return m_audioClipTable.count(audioClipPath) != 0; }

private:
    void PlayClip(const std::shared_ptr<Platform::AudioClip>& clip, float correctionVolume);

    Platform::Ref<Sorvel::StoppableAudioPlayer> m_audioSource;
    float m_optionVolume = 1;
    std::map<std::string, std::shared_ptr<Platform::AudioClip>> m_audioClipTable;
    // Paths whose file would not decode: logged once, then silent.
    std::set<std::string> m_damagedClips;
    PLATFORM_FIELDS(SePlayer, m_audioSource)
};

}  // namespace MyProject
