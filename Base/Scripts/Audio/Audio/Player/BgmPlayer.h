#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include "Base/Scripts/Audio/Audio/Player/IntroAudioPlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/AudioMasterRows.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class AudioClip;
class AudioSource;
class Node;
}  // namespace Platform

namespace MyProject {

// The one global music player. A request for the group already playing leaves the music running, so
// screens that share music never restart it. Clips are loaded once by path and kept for the whole run.
class BgmPlayer final : public Platform::Component {
public:
    static void SetInstance(Platform::Node* node, BgmPlayer* player);
    static BgmPlayer* Instance();
    // Completes when the new music has started or when nothing had to change; a failed load fails it.
    static Platform::Task<void> PlayAsync(BgmType type, bool isForce);
    static void SetOptionVolume(float optionVolume);
    static void Stop();

    void SetSources(Platform::AudioSource* audioSource, IntroAudioPlayer* introAudioPlayer);
    float OptionVolume() const { return m_optionVolume; }
    const std::optional<AudioSeam::BgmRow>& CurrentBgmMaster() const { return m_currentBgmMaster; }

private:
    Platform::Task<std::shared_ptr<Platform::AudioClip>> LoadClipAsync(std::string path);
    void ApplyVolume();

    Platform::Ref<Platform::AudioSource> m_audioSource;
    Platform::Ref<IntroAudioPlayer> m_introAudioPlayer;
    float m_optionVolume = 1;
    std::optional<AudioSeam::BgmRow> m_currentBgmMaster;
    std::map<std::string, std::shared_ptr<Platform::AudioClip>> m_audioClipTable;
    PLATFORM_FIELDS(BgmPlayer, m_audioSource, m_introAudioPlayer)
};

namespace BgmTypeExtensionMethods {
Platform::Task<void> PlayAsync(BgmType type);
// Scenes call this when they start; a failure is dropped and the music playing goes on.
void Play(BgmType type);
}  // namespace BgmTypeExtensionMethods

}  // namespace MyProject
