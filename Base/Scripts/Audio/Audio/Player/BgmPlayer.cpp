/*
 * Switches the background music between two outputs: a plain source for tracks without an intro,
 * and an intro player for the others. A request finds its row, compares groups, loads the clips,
 * starts one output and silences the other, then records the row and sets the volume from it.
 * Loading suspends the work, so the player is held through a Ref and checked again before it is
 * touched.
 */
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include <exception>
#include <string>
#include <vector>
#include "Base/Scripts/Audio/Audio/Utils/AudioResourceName.h"
#include "Base/Scripts/System/InstanceSlot/InstanceSlot.h"
#include "Base/Scripts/Audio/Audio/Player/IntroAudioPlayer.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(BgmPlayer, BgmPlayer);

void BgmPlayer::SetInstance(Platform::Node* node, BgmPlayer* player) { InstanceSlot<BgmPlayer>::Set(node, player); }

BgmPlayer* BgmPlayer::Instance() { return InstanceSlot<BgmPlayer>::Get(); }

void BgmPlayer::SetSources(Platform::AudioSource* audioSource, IntroAudioPlayer* introAudioPlayer) {
    m_audioSource = audioSource;
    m_introAudioPlayer = introAudioPlayer;
}

Platform::Task<std::shared_ptr<Platform::AudioClip>> BgmPlayer::LoadClipAsync(std::string path) {
    if (auto it = m_audioClipTable.find(path); it != m_audioClipTable.end()) co_return it->second;
    // The player may be destroyed while the clip loads; the Ref shows that afterwards, where a
    // bare this could not.
    Platform::Ref<BgmPlayer> self(this);
    auto handle = AssetLoader::LoadFromResourcesAsync<Platform::AudioClip>(this, AudioResourceName(path), true);
    auto clip = co_await handle->Task();
    if (!self) throw Platform::OperationCanceledException();
    // Thrown before the table is written, so a missing clip is not remembered and a later request
    // looks for it again.
    if (!clip) throw Platform::InvalidOperationException("「" + path + "」の bgm が見つかりません");
    self->m_audioClipTable[path] = clip;
    co_return clip;
}

Platform::Task<void> BgmPlayer::PlayAsync(BgmType type, bool isForce) {
    Platform::Ref<BgmPlayer> self(Instance());
    if (!self || type == BgmType::NONE) co_return;
    auto row = AudioSeam::FindByBgmType(type);
    if (!row) co_return;
    // Groups are compared, not types: two types whose rows share a GroupId count as the same
    // music. isForce skips this test, and before the first track there is no row to compare with.
    if (!isForce && self->m_currentBgmMaster && self->m_currentBgmMaster->GroupId == row->GroupId) co_return;

    if (!row->HasIntro()) {
        auto load = self->LoadClipAsync(row->LoopAudioClipPath);
        auto clip = co_await load;
        // Nothing has been stopped up to here, so the old music plays on during the load and stays
        // if the load throws.
        if (!self) co_return;
        if (auto* source = self->m_audioSource.Get()) {
            source->SetClip(clip);
            source->SetLoop(row->IsLoop);
            source->Play();
        }
        if (auto* intro = self->m_introAudioPlayer.Get()) intro->Stop();
    } else {
        // Both loads run at once; both are awaited, so a failing intro leaves no loop load unobserved.
        std::vector<Platform::Task<std::shared_ptr<Platform::AudioClip>>> loads;
        loads.push_back(self->LoadClipAsync(row->IntroAudioClipPath));
        loads.push_back(self->LoadClipAsync(row->LoopAudioClipPath));
        // The results keep the order of the pushes, so index 0 is the intro and index 1 the loop.
        auto both = Platform::WhenAll(std::move(loads));
        std::vector<std::shared_ptr<Platform::AudioClip>> clips = co_await both;
        auto introClip = clips[0];
        auto loopClip = clips[1];
        if (!self) co_return;
        // The plain source may still hold the previous track; without this stop it would sound
        // under the intro.
        if (auto* source = self->m_audioSource.Get()) source->Stop();
        if (auto* intro = self->m_introAudioPlayer.Get()) intro->Play(introClip, loopClip);
    }
    // Recorded after the loads have succeeded: a failed one leaves the old group in place, and
    // asking for the same track again makes a new attempt.
    self->m_currentBgmMaster = row;
    self->ApplyVolume();
}

void BgmPlayer::ApplyVolume() {
    // Before any track the correction counts as 0.
    const float correction = m_currentBgmMaster ? m_currentBgmMaster->CorrectionVolume : 0.0f;
    // An option volume of 0.5 and a correction of 0.8 give 0.4. Both outputs receive it, whichever
    // is sounding, so a later switch does not start from an outdated level.
    const float volume = m_optionVolume * correction;
    if (auto* source = m_audioSource.Get()) source->SetVolume(volume);
    if (auto* intro = m_introAudioPlayer.Get()) intro->SetVolume(volume);
}

void BgmPlayer::SetOptionVolume(float optionVolume) {
    auto* p = Instance();
    // Throws without a registered player, unlike PlayAsync, which then completes quietly.
    if (!p) throw Platform::InvalidOperationException("BgmPlayer is not registered");
    p->m_optionVolume = optionVolume;
    // Applied at once so that the track already playing follows the setting.
    p->ApplyVolume();
}

void BgmPlayer::Stop() {
    auto* p = Instance();
    if (!p) throw Platform::InvalidOperationException("BgmPlayer is not registered");
    if (auto* source = p->m_audioSource.Get()) source->Stop();
    if (auto* intro = p->m_introAudioPlayer.Get()) intro->Stop();
}

namespace BgmTypeExtensionMethods {
Platform::Task<void> PlayAsync(BgmType type) { return BgmPlayer::PlayAsync(type, false); }
void Play(BgmType type) {
    // A track that cannot be played leaves the music as it is: a screen must not fail for want of it.
    [](BgmType t) -> Platform::Task<void> {
        try {
            // Cancellation, which LoadClipAsync raises when the player goes away during a load, is
            // passed over in silence; other failures are logged.
            co_await PlayAsync(t);
        } catch (const Platform::OperationCanceledException&) {
        } catch (const std::exception& e) {
            Platform::Log::Warning(std::string("BgmTypeExtensionMethods.Play: ") + e.what());
        }
    }(type)
        .Forget();
}
}  // namespace BgmTypeExtensionMethods

}  // namespace MyProject
