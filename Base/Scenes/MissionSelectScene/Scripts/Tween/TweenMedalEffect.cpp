/*
 * Plays the two medal animations of the mission screen. The large effect brings in the medal with
 * confetti, speaks, waits for a tap and fades out; the small one fades and scales the medal icon
 * into place. Taps are blocked while things move but not while the large medal waits. Both are
 * readied before playing: the large effect does it itself, while TweenMedalIn counts on its caller
 * to hide the icon beforehand.
 */
#include "Base/Scenes/MissionSelectScene/Scripts/Tween/TweenMedalEffect.h"
#include "Base/Scenes/TitleScene/Scripts/ScopeExit.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Icon/MedalIcon.h"
#include "Base/Scripts/UI/Stamp/TweenStampEffect.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/CanvasGroup.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenMedalEffect, TweenMedalEffect);
PLATFORM_REGISTER_COMPONENT(TweenMedalIn, TweenMedalIn);

void TweenMedalEffect::Initialize() {
    // The flag is set before Ready, so later calls cannot hide an effect that is already playing.
    if (m_isInitialized) return;
    m_isInitialized = true;
    Ready();
}

void TweenMedalEffect::Ready() {
    if (auto* p = m_tweenFade.Get()) p->Ready();
    if (auto* p = m_tweenCenter.Get()) p->Ready();
    if (auto* p = m_tweenConfetti.Get()) p->Ready();
    if (auto* p = m_tweenFadeOut.Get()) p->Ready();
    // Switched off last, after its parts are back at their start; PlayAsync switches it on again.
    GetNode()->SetActive(false);
}

Platform::Task<void> TweenMedalEffect::PlayAsync(const WorkData& workData, float delay) {
    // Puts the parts back to their start, so the effect can be replayed from the medal button.
    Ready();
    GetNode()->SetActive(true);
    if (auto* medal = m_medaLargeIcon.Get()) medal->Setup(workData, true);
    Platform::Ref<TweenMedalEffect> self(this);
    {
        // Covers the delay as well as the entrance. The block ends with this scope, because the
        // tap awaited further down could not arrive otherwise.
        ScopeExit block(TapBlocker::Block("TweenMedalEffect.In"));
        co_await Platform::DelaySeconds(delay, false, Platform::PlayerLoopTiming::Update, GetNode()->DestroyToken());
        if (auto* fade = m_tweenFade.Get()) fade->Play();
        if (auto* center = m_tweenCenter.Get()) co_await center->PlayAsync();
        // Throws instead of returning, so that a caller waiting for the effect stops too and does
        // not go on with a destroyed scene.
        if (!self) throw Platform::OperationCanceledException();
        SeTypeExtensionMethods::Play(SeType::CHEERS);
        if (auto* confetti = m_tweenConfetti.Get()) confetti->Play();
    }
    {
        std::shared_ptr<Sorvel::StoppableAudioHandle> voice;
        if (!m_audioClip.empty()) {
            try {
                std::string name = m_audioClip;
                Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>> play = VoicePlayer::PlayAsync(this, std::move(name), std::nullopt, true);
                voice = co_await std::move(play);
            } catch (const Platform::OperationCanceledException&) {
                throw;
            } catch (const std::exception&) {
                // Without its voice the medal still waits for the tap.
            }
        }
        // Ends the voice as soon as the tap comes, or when the wait is broken off.
        ScopeExit stopVoice(voice);
        // Without a button there is no wait, and the medal goes straight on to its fade-out.
        if (auto* button = m_button.Get()) co_await button->OnClickAsync();
    }
    if (!self) throw Platform::OperationCanceledException();
    {
        ScopeExit block(TapBlocker::Block("TweenMedalEffect.Out"));
        if (auto* fadeOut = m_tweenFadeOut.Get()) co_await fadeOut->PlayAsync();
    }
    if (!self) co_return;
    // The large icon is set up afresh by the next PlayAsync, so it can be let go here.
    if (auto* medal = m_medaLargeIcon.Get()) medal->Dispose();
    GetNode()->SetActive(false);
}

void TweenMedalIn::Ready() {
    // Alpha 0 hides the medal but leaves its node active, so PlayAsync only has to fade it in.
    if (auto* group = m_canvasGroup.Get()) group->SetAlpha(0);
}

Platform::Task<void> TweenMedalIn::PlayAsync() {
    ScopeExit block(TapBlocker::Block("TweenMedalIn"));
    Platform::Sequence sequence = Platform::Sequence::Create();
    // Fade and scale are joined, so they start together and the sequence lasts as long as the
    // longer of the two.
    if (auto* group = m_canvasGroup.Get()) sequence.Join(Platform::DOFade(group, 1.0f, m_fadeDuration).From(0.0f, true).SetEase(m_fadeEase));
    sequence.Join(Platform::DOScale(GetNode(), 1.0f, m_scaleDuration).From(m_scaleFromValue, true).SetEase(m_scaleEase));
    co_await TweenAddToExtensionMethods::AddTo(sequence, this);
    // Sounds after the whole sequence has ended, as the medal comes to rest.
    SeTypeExtensionMethods::Play(SeType::STAR_DISAPPEAR);
}

}  // namespace MyProject
