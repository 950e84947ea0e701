/*
 * Plays sound effects by path or from a clip the caller holds; both ways end in PlayClip, which
 * hands the clip to the pool. A path is looked up first among the loaded clips, then among the
 * damaged ones, and is loaded if it is in neither.
 */
#include "Base/Scripts/Audio/Audio/Player/SePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/AudioResourceName.h"
#include "Base/Scripts/System/InstanceSlot/InstanceSlot.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioDecoder.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SePlayer, SePlayer);

void SePlayer::SetInstance(Platform::Node* node, SePlayer* player) { InstanceSlot<SePlayer>::Set(node, player); }

SePlayer* SePlayer::Instance() { return InstanceSlot<SePlayer>::Get(); }

void SePlayer::SetOptionVolume(float optionVolume) {
    if (auto* p = Instance()) p->m_optionVolume = optionVolume;
}

Platform::Task<void> SePlayer::PlayAsync(std::string audioClipPath, float correctionVolume) {
    // The load may outlast the player, so the Ref is tested again before its tables are used.
    Platform::Ref<SePlayer> self(Instance());
    if (!self) co_return;
    std::shared_ptr<Platform::AudioClip> clip;
    if (auto it = self->m_audioClipTable.find(audioClipPath); it != self->m_audioClipTable.end()) {
        clip = it->second;
    } else if (self->m_damagedClips.count(audioClipPath)) {
        co_return;
    } else {
        auto handle = AssetLoader::LoadFromResourcesAsync<Platform::AudioClip>(self.Get(), AudioResourceName(audioClipPath), true);
        // Holds the decoder's message until the player is known to be alive, since the damaged set
        // belongs to it.
        std::string damage;
        try {
            clip = co_await handle->Task();
        } catch (const Platform::AudioFormatException& e) {
            damage = e.what();
        }
        if (!self) co_return;
        // Once a file, or a damaged effect on every tap would fill the log and decode it again each time.
        if (!damage.empty()) {
            self->m_damagedClips.insert(audioClipPath);
            Platform::Log::Warning("「" + audioClipPath + "」の se が壊れています: " + damage);
            co_return;
        }
        if (!clip) {
            // A missing file is not remembered, unlike a damaged one, so the next request searches
            // and warns again.
            Platform::Log::Warning("「" + audioClipPath + "」の se が見つかりません");
            co_return;
        }
        self->m_audioClipTable[audioClipPath] = clip;
    }
    self->PlayClip(clip, correctionVolume);
}

void SePlayer::Play(const std::shared_ptr<Platform::AudioClip>& audioClip, float correctionVolume) {
    if (auto* p = Instance()) p->PlayClip(audioClip, correctionVolume);
}

void SePlayer::PlayClip(const std::shared_ptr<Platform::AudioClip>& clip, float correctionVolume) {
    // The option volume is read at the start of the sound: 0.5 with a correction of 0.6 plays at
    // 0.3, and a later change does not pass through here for it.
    if (auto* pool = m_audioSource.Get()) pool->Play(clip, m_optionVolume * correctionVolume);
}

}  // namespace MyProject
