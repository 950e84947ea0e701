#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/AssetReference/IAssetLoaderHandle.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioPlayer.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace Platform {
class AudioClip;
class Node;
}  // namespace Platform

namespace MyProject {

class IHasVoiceFileName;

// The one global voice player: voice file name -> clip under "Audio/Voice/", loaded once and kept for
// the run, played at option volume x correction on its pool. A voice without a recording is spoken
// from the voice table by the speech service; a voice with neither, or whose speech fails, plays nothing
// (a warning in the log, never an error: the error dialog would end the work).
// Overlapping requests play side by side; callers that want one voice at a time stop the last first.
class VoicePlayer final : public Platform::Component {
public:
    using ClipPtr = std::shared_ptr<Platform::AudioClip>;
    using HandlePtr = std::shared_ptr<Sorvel::StoppableAudioHandle>;

    static constexpr const char* VOICE_ROOT = "Audio/Voice/";
    static constexpr float DEFAULT_CORRECTION_VOLUME = 0.8f;

    // Registers the player until `node` is destroyed; a second registration replaces the first.
    static void SetInstance(Platform::Node* node, VoicePlayer* player);
    static VoicePlayer* Instance();
    // 0..1; ignored while no player is registered. Voices already playing keep their volume.
    static void SetOptionVolume(float optionVolume);

    // "Audio/Voice/" + name, with ".mp3" appended when the name has no extension.
    static std::string GetAudioClipPath(const std::string& audioClipFileName);
    static std::string GetAudioClipPath(const IHasVoiceFileName& holder);

    // No clip (nullptr) when no player is registered or the voice has neither a file nor a text.
    static Platform::Task<ClipPtr> LoadAsync(std::string audioClipFileName, Platform::CancellationToken cancellationToken);
    // Cancelled at once for a missing or destroyed owner.
    static Platform::Task<ClipPtr> LoadAsync(const Platform::Component* component, std::string audioClipFileName);
    static Platform::Task<ClipPtr> LoadAsync(const Platform::Component* component, const IHasVoiceFileName& holder);
    // Every load starts before any is awaited; clips in list order.
    static Platform::Task<std::vector<ClipPtr>> LoadAsync(const Platform::Component* component, std::vector<std::string> voiceFileNames);
    // A missing holder gives no clip at its place.
    static Platform::Task<std::vector<ClipPtr>> LoadAsync(const Platform::Component* component,
                                                          const std::vector<const IHasVoiceFileName*>& holders);

    static HandlePtr Play(const ClipPtr& clip, std::optional<float> correctionVolume = std::nullopt, bool isIgnoreTimeScale = false);
    // Completes once the voice has started; its end is the handle's Task().
    static Platform::Task<HandlePtr> PlayAsync(std::string audioClipFileName, Platform::CancellationToken cancellationToken,
                                               std::optional<float> correctionVolume = std::nullopt, bool isIgnoreTimeScale = false);
    static Platform::Task<HandlePtr> PlayAsync(const Platform::Component* component, std::string audioClipFileName,
                                               std::optional<float> correctionVolume = std::nullopt, bool isIgnoreTimeScale = false);
    static Platform::Task<HandlePtr> PlayAsync(const Platform::Component* component, const IHasVoiceFileName& holder,
                                               std::optional<float> correctionVolume = std::nullopt, bool isIgnoreTimeScale = false);
    static Platform::Task<HandlePtr> PlayIfAsync(bool conditional, const Platform::Component* component, std::string audioClipFileName,
                                                 std::optional<float> correctionVolume = std::nullopt, bool isIgnoreTimeScale = false);
    // Fire and forget at the default correction; a failure is dropped.
    static void Play(const Platform::Component* component, std::string audioClipFileName, bool isIgnoreTimeScale = false);

    void SetAudioSource(Sorvel::StoppableAudioPlayer* player) { m_audioSource = player; }
    float OptionVolume() const { return m_optionVolume; }
    // Voices loaded so far, by resource path.
    size_t LoadedCount() const { return m_audioClipTable.size(); }
    bool IsLoaded(const std::string& audioClipPath) const { return m_audioClipTable.count(audioClipPath) != 0; }

private:
    struct Entry {
        std::shared_ptr<Sorvel::IAssetLoaderHandle<Platform::AudioClip>> handle;  // none for a spoken voice
        ClipPtr clip;
    };
    using LoadSource = Platform::TaskCompletionSource<Entry>;

    Platform::Task<ClipPtr> Load(std::string audioClipFileName, Platform::CancellationToken cancellationToken);
    static Platform::Task<void> LoadInto(Platform::Ref<VoicePlayer> self, std::string fileName, std::string path,
                                         std::shared_ptr<LoadSource> result);
    HandlePtr PlayClip(const ClipPtr& clip, std::optional<float> correctionVolume);

    Platform::Ref<Sorvel::StoppableAudioPlayer> m_audioSource;
    std::map<std::string, Entry> m_audioClipTable;
    std::map<std::string, std::shared_ptr<LoadSource>> m_loading;
    float m_optionVolume = 1;
    PLATFORM_FIELDS(VoicePlayer, m_audioSource)
};

}  // namespace MyProject
