/*
 * Plays a clip on the first pooled source that is alive and not playing, and returns a handle
 * whose end comes from checking that source in the Update loop. The wait and the stop callback
 * look up player, source and clip again on use, so either may outlast them. Stopping only silences
 * a source; the handle's end follows when a later check sees it.
 */
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioPlayer.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/Waits.h"

namespace Sorvel {

PLATFORM_REGISTER_COMPONENT(StoppableAudioPlayer, StoppableAudioPlayer);

namespace {
// Ends at the first frame check at which the source is gone, empty or silent. The clip is not compared:
// a source that moved on to another sound before the check keeps this wait going.
Platform::Task<void> WaitForEnd(Platform::Ref<StoppableAudioPlayer> player, Platform::Ref<Platform::AudioSource> source) {
    auto* p = player.Get();
    auto* s = source.Get();
    // With nothing to watch, the wait counts as cancelled, not as finished.
    if (!p || !s || !s->clip()) throw Platform::OperationCanceledException();
    // Ends the wait when the player is destroyed, even if the source plays on.
    auto token = p->transform()->DestroyToken();
    auto wait = Platform::WaitWhile(
        [source] {
            auto* src = source.Get();
            return src && src->clip() && src->isPlaying();
        },
        Platform::PlayerLoopTiming::Update, token);
    co_await wait;
}
}  // namespace

std::shared_ptr<StoppableAudioHandle> StoppableAudioPlayer::Play(const std::shared_ptr<Platform::AudioClip>& clip,
                                                                 std::optional<float> volume, std::optional<float> pitch) {
    if (!clip) return StoppableAudioHandle::Empty();
    Platform::AudioSource* source = nullptr;
    // List order decides: with the first source playing, the second gone and the third and fourth
    // idle, the third is taken.
    for (const auto& ref : m_audioSources) {
        auto* s = ref.Get();
        if (s && !s->isPlaying()) {
            source = s;
            break;
        }
    }
    if (!source) return StoppableAudioHandle::Empty();
    source->SetClip(clip);
    if (volume) source->SetVolume(*volume);
    if (pitch) source->SetPitch(*pitch);
    // Started before the wait is made, since a check on a source that is not yet playing would end
    // the wait at once.
    source->Play();
    Platform::Ref<StoppableAudioPlayer> self(this);
    // Held weakly, so a kept handle does not keep the clip in memory.
    std::weak_ptr<Platform::AudioClip> weakClip = clip;
    return std::make_shared<StoppableAudioHandle>(clip->length(), WaitForEnd(self, Platform::Ref<Platform::AudioSource>(source)),
                                                  [self, weakClip] {
                                                      auto* p = self.Get();
                                                      auto c = weakClip.lock();
                                                      if (p && c) p->Stop(c);
                                                  });
}

void StoppableAudioPlayer::Stop(const std::shared_ptr<Platform::AudioClip>& clip) {
    // A null clip would otherwise match each source that holds none.
    if (!clip) return;
    for (const auto& ref : m_audioSources)
        if (auto* s = ref.Get(); s && s->clip() == clip) s->Stop();
}

}  // namespace Sorvel
