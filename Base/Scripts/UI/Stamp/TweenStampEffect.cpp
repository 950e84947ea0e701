/*
 * Runs a celebration from separate part components, where an unassigned part is skipped.
 * TweenStampEffect::PlayAsync resets the parts, starts the backdrop fade without waiting, waits
 * for the stamp to land, then starts the sound, confetti and voice and waits for the button before
 * fading out. Ready puts a part into its start state, and Play or PlayAsync animates it from
 * there. Since the effect can be destroyed during a wait, it holds a Ref to itself and checks that
 * before going on.
 */
#include "Base/Scripts/UI/Stamp/TweenStampEffect.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/Disposable.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/CanvasGroup.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenStampEffect, TweenStampEffect);
PLATFORM_REGISTER_COMPONENT(TweenStampFade, TweenStampFade);
PLATFORM_REGISTER_COMPONENT(TweenStampCenter, TweenStampCenter);
PLATFORM_REGISTER_COMPONENT(TweenStampConfetti, TweenStampConfetti);
PLATFORM_REGISTER_COMPONENT(TweenStampFadeOut, TweenStampFadeOut);
PLATFORM_REGISTER_COMPONENT(TweenStampButton, TweenStampButton);

namespace AddTo = TweenAddToExtensionMethods;

void TweenStampFade::Ready() {
    if (auto* g = m_canvasGroup.Get()) g->SetAlpha(0);
}

void TweenStampFade::Play() {
    // The tween is not awaited, so the backdrop darkens while the stamp is dropping.
    if (auto* g = m_canvasGroup.Get()) Platform::DOFade(g, END_VALUE, DURATION).From(0.0f, true).SetEase(EASE).SetLink(GetNode());
}

void TweenStampCenter::Ready() { SetLocalPosition(FromValue()); }

Platform::Task<> TweenStampCenter::PlayAsync() {
    // Starting again from y = 1080 makes a replay independent of where the last drop ended.
    SetLocalPosition(FromValue());
    Platform::Tween drop = Platform::DOLocalMoveY(transform(), 0.0f, DURATION).SetEase(EASE).SetLink(GetNode());
    co_await AddTo::AddTo(drop, this);
}

void TweenStampConfetti::Ready() {
    if (auto* p = m_particleSystem.Get()) p->Stop(Platform::ParticleSystemStopBehavior::StopEmittingAndClear);
    if (auto* g = m_canvasGroup.Get()) g->SetAlpha(0);
}

void TweenStampConfetti::Play() {
    // Clears particles left over from an earlier run before emitting again.
    Ready();
    if (auto* p = m_particleSystem.Get()) p->Play();
    if (auto* g = m_canvasGroup.Get()) Platform::DOFade(g, 1.0f, DURATION).From(0.0f, true).SetEase(EASE).SetLink(GetNode());
}

void TweenStampFadeOut::Ready() {
    // A finished run leaves the alpha at 0, so without this reset a replay would stay invisible.
    if (auto* g = m_canvasGroup.Get()) g->SetAlpha(1);
}

Platform::Task<> TweenStampFadeOut::PlayAsync() {
    auto* g = m_canvasGroup.Get();
    // With no group there is nothing to fade, and the caller goes straight on to hiding the
    // effect.
    if (!g) co_return;
    Platform::Tween fade = Platform::DOFade(g, 0.0f, DURATION).From(1.0f, true).SetEase(Platform::Ease::Linear).SetLink(GetNode());
    co_await AddTo::AddTo(fade, this);
}

Platform::Task<> TweenStampButton::OnClickAsync() {
    ButtonEvent* button = m_button.Get();
    if (!button) co_return;
    button->SetRaycastTarget(true);
    // Shared with the click handler, which stays set on the button after this coroutine ends. A
    // second click finds the result already set and changes nothing.
    auto clicked = std::make_shared<Platform::TaskCompletionSource<bool>>();
    button->SetOnClick([clicked] { clicked->TrySetResult(true); });
    auto backKey = AndroidBackKey::Add(this, button);
    // The button may be destroyed during the wait, so it is looked up again through this Ref
    // instead of the raw pointer.
    Platform::Ref<ButtonEvent> ref(button);
    // The Back-key entry goes on every path out of the wait.
    struct Release {
        std::shared_ptr<Sorvel::IDisposable> handle;
        ~Release() {
            if (handle) handle->Dispose();
        }
    } release{backKey};
    co_await clicked->GetTask();
    if (auto* b = ref.Get()) b->SetRaycastTarget(false);
}

void TweenStampEffect::Ready() {
    if (auto* p = m_tweenFade.Get()) p->Ready();
    if (auto* p = m_tweenCenter.Get()) p->Ready();
    if (auto* p = m_tweenConfetti.Get()) p->Ready();
    if (auto* p = m_tweenFadeOut.Get()) p->Ready();
    // Comes after the parts are reset; PlayAsync switches the node on again right after calling
    // Ready.
    GetNode()->SetActive(false);
}

Platform::Task<> TweenStampEffect::PlayAsync() {
    Ready();
    GetNode()->SetActive(true);
    Platform::Ref<TweenStampEffect> self(this);
    if (auto* fade = m_tweenFade.Get()) fade->Play();
    if (auto* center = m_tweenCenter.Get()) co_await center->PlayAsync();
    // Members must not be touched after a wait until this check has passed. The exception ends the
    // run, so no sound or confetti starts for a destroyed effect.
    if (!self) throw Platform::OperationCanceledException();
    SeTypeExtensionMethods::Play(SeType::CHEERS);
    if (auto* confetti = m_tweenConfetti.Get()) confetti->Play();
    std::shared_ptr<Sorvel::StoppableAudioHandle> voice;
    if (m_audioClip) voice = VoicePlayer::Play(m_audioClip.Shared());
    if (auto* button = m_button.Get()) co_await button->OnClickAsync();
    // Cuts the spoken line short once the wait is over. It stands before the check on self, so the
    // voice also stops when the effect was destroyed while waiting.
    if (voice) voice->Dispose();
    if (!self) throw Platform::OperationCanceledException();
    if (auto* fadeOut = m_tweenFadeOut.Get()) co_await fadeOut->PlayAsync();
    if (auto* s = self.Get()) s->GetNode()->SetActive(false);
}

}  // namespace MyProject
