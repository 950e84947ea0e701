/*
 * Builds and plays the certificate's animation and sound. Each small component turns its own part
 * into a sequence, and TweenCertificatePlayer chains them with pauses and sound callbacks into one
 * paused sequence. The voice player must have measured its clips before that chain is built, since
 * its length sets the pace of the comment. The voice itself runs as a separate coroutine started
 * by a callback, so the sequence does not wait for it. The seals stay outside the chain and loop
 * on their own.
 */
#include "Base/Scenes/ThemeWorkCertificateScene/Scripts/Tween/TweenCertificate.h"

#include <algorithm>
#include <utility>

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/Data/ThemeWorkData.h"
#include "Base/Scripts/System/TweenExtensions/CharTweenAnimator.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/Text.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/CanvasGroup.h"

namespace MyProject::ThemeWorkCertificate {

PLATFORM_REGISTER_COMPONENT(TweenFadeIn, ThemeWorkCertificateTweenFadeIn);
PLATFORM_REGISTER_COMPONENT(TweenCertificateMessage, TweenCertificateMessage);
PLATFORM_REGISTER_COMPONENT(TweenCertificateFinishedAt, TweenCertificateFinishedAt);
PLATFORM_REGISTER_COMPONENT(TweenCertificateStamp, TweenCertificateStamp);
PLATFORM_REGISTER_COMPONENT(TweenCertificatePart, TweenCertificatePart);
PLATFORM_REGISTER_COMPONENT(TweenCertificateParts, TweenCertificateParts);
PLATFORM_REGISTER_COMPONENT(TweenCertificateSeals, TweenCertificateSeals);
PLATFORM_REGISTER_COMPONENT(TweenCertificatePlayer, TweenCertificatePlayer);

// m_self is a shared slot holding the raw pointer: a running coroutine keeps the slot alive and
// can see there that the player is gone. Without a title voice the file list stays empty and every
// run is skipped.
TweenCertificateVoicePlayer::TweenCertificateVoicePlayer(const ThemeWorkData& themeWorkData)
    : m_hasVoiceFileName(themeWorkData.HasVoiceFileName()), m_self(std::make_shared<TweenCertificateVoicePlayer*>(this)) {
    if (m_hasVoiceFileName) m_fileNames = {OPENING_VOICE, themeWorkData.VoiceFilePath(), CLOSING_VOICE};
}

TweenCertificateVoicePlayer::~TweenCertificateVoicePlayer() {
    *m_self = nullptr;
    // The slot is cleared first, so a run that resumes because of the cancel finds no owner and
    // disposes its own handle.
    Dispose();
}

// Adds up the clip lengths, counting a missing clip as nothing: clips of 1.0, 2.5 and 1.5 seconds
// give 5.0. Without a title voice the length stays 0.
Platform::Task<void> TweenCertificateVoicePlayer::ReadyAsync(const Platform::Component* component) {
    if (!m_hasVoiceFileName) co_return;
    const std::vector<VoicePlayer::ClipPtr> clips = co_await VoicePlayer::LoadAsync(component, m_fileNames);
    float length = 0.0f;
    for (const auto& clip : clips)
        if (clip) length += clip->length();
    m_length = length;
}

void TweenCertificateVoicePlayer::Play(const Platform::Component* component) {
    if (!m_hasVoiceFileName || !component) return;
    // Ends the earlier run before its source is replaced; afterwards its token could no longer be
    // cancelled from here.
    m_cts.Cancel();
    Platform::Node* node = const_cast<Platform::Node*>(component->GetNode());
    m_cts = Platform::CancellationTokenSource::CreateLinkedTokenSource(Platform::CancellationTokenSource().Token(), node->DestroyToken());
    RunAsync(m_self, m_fileNames, m_cts.Token()).Forget();
}

// Static, with its arguments taken by value, because the run can outlive the player. It reaches
// the player only through the slot, and only after checking it.
Platform::Task<void> TweenCertificateVoicePlayer::RunAsync(std::shared_ptr<TweenCertificateVoicePlayer*> owner, std::vector<std::string> fileNames,
                                                           Platform::CancellationToken ct) {
    for (const std::string& fileName : fileNames) {
        if (ct.IsCancellationRequested()) co_return;
        VoicePlayer::HandlePtr handle = co_await VoicePlayer::PlayAsync(fileName, ct, std::nullopt, false);
        // The wait may have outlasted the player or the run. A handle obtained by then has no
        // holder, so it is disposed here instead of stored.
        if (!*owner || ct.IsCancellationRequested()) {
            if (handle) handle->Dispose();
            co_return;
        }
        (*owner)->m_handle = handle;
        // Waits for the clip to end before the next begins; a null handle moves straight on to the
        // next name.
        if (handle) co_await handle->Task();
    }
}

// Can be called repeatedly, as Skip, OnDestroy and the destructor may each do. File names and
// length remain, so Play can start a new run afterwards.
void TweenCertificateVoicePlayer::Dispose() {
    m_cts.Cancel();
    if (m_handle) m_handle->Dispose();
    m_handle.reset();
}

// The laid-out height is the end point, so it is read before any tween is made. With the default
// offset of -60, a node at 100 starts at 40 and rises to 100.
Platform::Sequence TweenFadeIn::Build() {
    Platform::Node* node = GetNode();
    const float y = node->LocalPosition().y;
    auto sequence = Platform::Sequence::Create();
    if (auto* group = m_canvasGroup.Get()) sequence.Join(Platform::DOFade(group, 1.0f, m_duration).From(0.0f, true).SetEase(Platform::Ease::Linear));
    sequence.Join(Platform::DOLocalMoveY(node, y, m_duration).From(y + m_moveYFromValue, true).SetEase(Platform::Ease::OutCubic));
    return sequence.SetLink(node);
}

Platform::Sequence TweenCertificateMessage::Build(float duration) {
    auto sequence = Platform::Sequence::Create();
    CharTweenAnimator animator(m_target.Get());
    // An unusable target counts as no characters, which skips the loop and with it the division by
    // count.
    const int count = animator.IsValid() ? animator.CharacterCount() : 0;
    for (int i = 0; i < count; ++i) {
        // Starts are spread evenly from 0. With 5 seconds and 20 characters they lie 0.25 apart,
        // the last at 4.75; its hop of twice 0.15 ends at 5.05, slightly after the voice length.
        const float at = duration / static_cast<float>(count) * static_cast<float>(i);
        sequence.Insert(at, animator.DOFadeChar(i, 1.0f, m_fadeDuration).From(0.0f, true).SetEase(m_fadeEase));
        sequence.Insert(at, animator.DOOffsetChar(i, {0.0f, m_moveEndValue, 0.0f}, m_moveDuration).SetLoops(2, Platform::LoopType::Yoyo).SetEase(m_moveEase));
    }
    return sequence.SetLink(GetNode());
}

Platform::Sequence TweenCertificateFinishedAt::Build() {
    Platform::Node* node = GetNode();
    auto sequence = Platform::Sequence::Create();
    // Relative, so it hops from wherever the date is laid out; the second yoyo loop brings it
    // back. By default that is 24 units out and back in 0.3 seconds, while the fade takes 0.2.
    sequence.Join(Platform::DOLocalMoveY(node, m_jumpEndValue, m_jumpDuration).SetRelative().SetLoops(2, Platform::LoopType::Yoyo).SetEase(m_jumpEase));
    if (auto* group = m_canvasGroup.Get()) sequence.Join(Platform::DOFade(group, m_fadeEndValue, m_fadeDuration).From(0.0f, true).SetEase(m_fadeEase));
    return sequence.SetLink(node);
}

Platform::Sequence TweenCertificateStamp::Build() {
    auto sequence = Platform::Sequence::Create();
    auto* group = m_target.Get();
    // Without a target the empty sequence adds no time to the chain.
    if (!group) return sequence;
    Platform::Node* node = group->GetNode();
    // The laid-out scale is read as the end value, before the tween starts from the large one.
    const glm::vec3 scale = node->LocalScale();
    sequence.Join(Platform::DOScale(node, scale, m_scaleDuration).From(glm::vec3(m_scaleFromValue), true).SetEase(m_scaleEase));
    sequence.Join(Platform::DOFade(group, 1.0f, m_fadeDuration).From(0.0f, true).SetEase(m_fadeEase));
    return sequence.SetLink(GetNode());
}

Platform::Sequence TweenCertificateParts::Build() {
    auto sequence = Platform::Sequence::Create();
    for (const auto& ref : m_parts) {
        auto* part = ref.Get();
        if (!part) continue;
        Platform::Node* node = part->GetNode();
        const glm::vec3 scale = node->LocalScale();
        // The start comes from the part's index, not its place in the list, so parts sharing an
        // index pop together. By default index 3 starts at 0.3 and ends at 0.6 seconds. Depth
        // scale starts at 1, so only width and height grow from nothing.
        sequence.Insert(static_cast<float>(part->Index()) * m_scaleInterval,
                        Platform::DOScale(node, scale, m_scaleDuration).From(glm::vec3(0.0f, 0.0f, 1.0f), true).SetEase(Platform::Ease::OutBack));
    }
    return sequence.SetLink(GetNode());
}

Platform::Sequence TweenCertificateSeals::PlayTween() {
    auto sequence = Platform::Sequence::Create();
    float end = 0.0f;
    for (const auto& ref : m_seals) {
        auto* seal = ref.Get();
        if (!seal) continue;
        const float at = static_cast<float>(seal->Index()) * m_scaleInterval;
        sequence.Insert(at, Platform::DOScale(seal->GetNode(), m_scaleEndValue, m_scaleDuration).SetLoops(2, Platform::LoopType::Yoyo).SetEase(m_scaleEase));
        // Twice the duration, because each pulse goes out and back. By default, seals with indices
        // 0 to 2 end at 0.4, 0.5 and 0.6.
        end = std::max(end, at + m_scaleDuration * 2.0f);
    }
    // Adds the rest after the last pulse, so one round in that example lasts 1.6 seconds before
    // all seals start again.
    sequence.Insert(end, Platform::Sequence::Create().AppendInterval(m_interval));
    return sequence.SetLoops(-1, Platform::LoopType::Restart).SetLink(GetNode());
}

// Static and given a Ref, since the player can be destroyed while the clip loads. The caller has
// just checked the player, so the first use needs no check; after the wait the handle is stored
// only if the player still exists, otherwise disposed.
Platform::Task<void> TweenCertificatePlayer::PlayEndClipAsync(Platform::Ref<TweenCertificatePlayer> self) {
    VoicePlayer::HandlePtr handle = co_await VoicePlayer::PlayAsync(self.Get(), self.Get()->m_audioClip);
    if (auto* player = self.Get()) player->m_endHandle = std::move(handle);
    else if (handle) handle->Dispose();
}

Platform::Sequence TweenCertificatePlayer::PlayTween(TweenCertificateVoicePlayer* voicePlayer) {
    // Drops a sequence from an earlier call, so two never animate the same nodes.
    if (m_tween.IsActive()) m_tween.Kill();
    Platform::Ref<TweenCertificatePlayer> self(this);
    const float length = voicePlayer ? voicePlayer->Length() : 0.0f;
    auto sequence = Platform::Sequence::Create();
    sequence.AppendCallback([] { SeTypeExtensionMethods::Play(SeType::STAR_APPEAR); });
    if (auto* fadeIn = m_tweenFadeIn.Get()) sequence.Append(fadeIn->Build());
    sequence.AppendInterval(m_interval1);
    // self is checked when the callback fires, but voicePlayer is a plain pointer: its owner must
    // keep it alive until then.
    sequence.AppendCallback([self, voicePlayer] {
        if (auto* player = self.Get(); player && voicePlayer) voicePlayer->Play(player);
    });
    // Follows the voice callback directly, so the characters appear alongside the speech. A length
    // of 0 brings them all in at once.
    if (auto* message = m_tweenCertificateMessage.Get()) sequence.Append(message->Build(length));
    sequence.AppendInterval(m_interval2);
    sequence.AppendCallback([] { SeTypeExtensionMethods::Play(SeType::FRUIT_APPEAR); });
    if (auto* finishedAt = m_tweenCertificateFinishedAt.Get()) sequence.Append(finishedAt->Build());
    sequence.AppendInterval(m_interval3);
    sequence.AppendCallback([] { SeTypeExtensionMethods::Play(SeType::STAR_DISAPPEAR); });
    if (auto* stamp = m_tweenCertificateStamp.Get()) sequence.Append(stamp->Build());
    sequence.AppendCallback([] { SeTypeExtensionMethods::Play(SeType::CHEERS); });
    sequence.AppendCallback([self] {
        // An empty clip name means no end sound. The clip is not awaited, so the parts pop without
        // waiting for it to load.
        if (auto* player = self.Get(); player && !player->m_audioClip.empty()) PlayEndClipAsync(self).Forget();
    });
    if (auto* parts = m_tweenCertificateParts.Get()) sequence.Append(parts->Build());
    sequence.Pause();
    m_tween = sequence.SetLink(GetNode());
    return m_tween;
}

void TweenCertificatePlayer::Complete() {
    // Does nothing before PlayTween or once the sequence is over.
    if (m_tween.IsActive()) m_tween.Complete(true);
}

void TweenCertificatePlayer::OnDestroy() {
    if (m_tween.IsActive()) m_tween.Kill();
    // The end clip is not part of the sequence, so killing the tween would not stop it.
    if (m_endHandle) m_endHandle->Dispose();
    m_endHandle.reset();
}

}  // namespace MyProject::ThemeWorkCertificate
