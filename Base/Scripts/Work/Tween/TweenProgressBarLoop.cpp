/*
 * Shows the progress bar's state for a task number by setting each dot and number picture from its
 * own m_number. TweenProgressBarLoop passes the count to its children, and each child asks
 * GetState where it stands, stops its old tweens, sets its alpha and starts the tween that fits.
 * No count is remembered, so numbers can be given in any order. The children keep the tweens they
 * start, because the blink has no end of its own and must be killed at the next change.
 */
#include "Base/Scripts/Work/Tween/TweenProgressBarLoop.h"
#include "Base/Scripts/Work/Common/TaskNumber.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/Image.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenProgressBarLoopCircleOnFade, TweenProgressBarLoopCircleOnFade);
PLATFORM_REGISTER_COMPONENT(TweenProgressBarLoopCircleOnScale, TweenProgressBarLoopCircleOnScale);
PLATFORM_REGISTER_COMPONENT(TweenProgressBarLoopCircleOn, TweenProgressBarLoopCircleOn);
PLATFORM_REGISTER_COMPONENT(TweenProgressBarLoopNumberScaleOut, TweenProgressBarLoopNumberScaleOut);
PLATFORM_REGISTER_COMPONENT(TweenProgressBarLoopNumberScaleIn, TweenProgressBarLoopNumberScaleIn);
PLATFORM_REGISTER_COMPONENT(TweenProgressBarLoopNumber, TweenProgressBarLoopNumber);
PLATFORM_REGISTER_COMPONENT(TweenProgressBarLoop, TweenProgressBarLoop);

namespace {
void SetImageAlpha(const Platform::Ref<Platform::UI::Image>& ref, float alpha) {
    if (auto* image = ref.Get()) {
        Platform::Color c = image->color();
        c.a = alpha;
        image->SetColor(c);
    }
}
// Resetting to an empty tween makes a second call harmless.
void KillTween(Platform::Tween& tween) {
    if (tween.Handle().generation != 0) tween.Kill();
    tween = Platform::Tween();
}
}  // namespace

// At count 3, number 1 is COMPLETED, 2 is COMPLETE, 3 is NEXT, and 4 and 5 are INVISIBLE. The test
// for COMPLETE must come first, since the number just before count would also pass the test for
// COMPLETED. At count 6, number 5 is COMPLETE and none is NEXT.
TweenProgressBarLoopState TweenProgressBarLoopStateUtils::GetState(int number, int count) {
    if (count == number + 1) return TweenProgressBarLoopState::COMPLETE;
    if (number < count) return TweenProgressBarLoopState::COMPLETED;
    if (number == count) return TweenProgressBarLoopState::NEXT;
    return TweenProgressBarLoopState::INVISIBLE;
}

Platform::Tween TweenProgressBarLoopCircleOnFade::Play() {
    auto* image = m_image.Get();
    if (!image) return {};
    // With -1 loops this runs until killed. At the defaults it waits 0.5 s, then takes 0.8 s up to
    // full and 0.8 s back to dark.
    return Platform::DOFade(image, 1.0f, m_fadeDuration)
        .From(0.0f)
        .SetEase(Platform::Ease::Linear)
        .SetLoops(-1, Platform::LoopType::Yoyo)
        .SetDelay(m_fadeDelay)
        .SetUpdate(true)
        .SetLink(GetNode());
}

Platform::Tween TweenProgressBarLoopCircleOnScale::Play() {
    // Starts from the current scale, and the second yoyo loop returns to it: 1 to 1.05 and back in
    // 0.2 s at the defaults.
    return Platform::DOScale(transform(), m_endValue, m_duration)
        .SetEase(m_ease)
        .SetLoops(2, Platform::LoopType::Yoyo)
        .SetLink(GetNode());
}

void TweenProgressBarLoopCircleOn::SetAlpha(float alpha) { SetImageAlpha(m_image, alpha); }

void TweenProgressBarLoopCircleOn::KillTweens() {
    KillTween(m_scaleTween);
    KillTween(m_fadeTween);
}

void TweenProgressBarLoopCircleOn::Play(int count) {
    // A blink left running would keep overwriting the alpha set below.
    KillTweens();
    switch (TweenProgressBarLoopStateUtils::GetState(m_number, count)) {
    case TweenProgressBarLoopState::COMPLETE:
        SetAlpha(1);
        if (auto* scale = m_tweenScale.Get()) m_scaleTween = scale->Play();
        break;
    case TweenProgressBarLoopState::COMPLETED:
        SetAlpha(1);
        break;
    case TweenProgressBarLoopState::NEXT:
        // Keeps the dot dark through the fade's delay.
        SetAlpha(0);
        if (auto* fade = m_tweenFade.Get()) m_fadeTween = fade->Play();
        break;
    case TweenProgressBarLoopState::INVISIBLE:
        SetAlpha(0);
        break;
    }
}

void TweenProgressBarLoopCircleOn::PlayFirst() {
    KillTweens();
    // Differs from Play(1), where the first dot starts dark: here it is lit until the blink
    // begins.
    if (m_number != 1) {
        SetAlpha(0);
        return;
    }
    SetAlpha(1);
    if (auto* fade = m_tweenFade.Get()) m_fadeTween = fade->Play();
}

void TweenProgressBarLoopCircleOn::Hide() {
    KillTweens();
    SetAlpha(0);
}

Platform::Tween TweenProgressBarLoopNumberScaleOut::Play() {
    return Platform::DOScale(transform(), 0.0f, m_duration).From(1.0f).SetEase(m_ease).SetLink(GetNode());
}

Platform::Tween TweenProgressBarLoopNumberScaleIn::Play() {
    // The default delay equals the default duration of the shrink, so one number is gone before
    // the next grows. Change the two together.
    return Platform::DOScale(transform(), 1.0f, m_duration).From(0.0f).SetEase(m_ease).SetDelay(m_delay).SetLink(GetNode());
}

void TweenProgressBarLoopNumber::SetAlpha(float alpha) { SetImageAlpha(m_image, alpha); }

void TweenProgressBarLoopNumber::KillTweens() {
    KillTween(m_scaleOutTween);
    KillTween(m_scaleInTween);
}

void TweenProgressBarLoopNumber::Play(int count) {
    // Returns before KillTweens, so a scale tween already running also finishes undisturbed.
    if (count > TaskNumber::LAST) return;
    KillTweens();
    switch (TweenProgressBarLoopStateUtils::GetState(m_number, count)) {
    case TweenProgressBarLoopState::COMPLETE:
        // The picture stays opaque while it shrinks to 0; a later count turns its alpha off
        // through COMPLETED.
        SetAlpha(1);
        if (auto* out = m_tweenScaleOut.Get()) m_scaleOutTween = out->Play();
        break;
    case TweenProgressBarLoopState::NEXT:
        SetAlpha(1);
        if (auto* in = m_tweenScaleIn.Get()) m_scaleInTween = in->Play();
        break;
    case TweenProgressBarLoopState::COMPLETED:
    case TweenProgressBarLoopState::INVISIBLE:
        SetAlpha(0);
        break;
    }
}

void TweenProgressBarLoopNumber::PlayFirst() {
    KillTweens();
    // Undoes a scale of 0 that an earlier shrink on this node would have left behind.
    SetLocalScale(glm::vec3(1.0f));
    SetAlpha(m_number == 1 ? 1.0f : 0.0f);
}

void TweenProgressBarLoop::Ready() { GetNode()->SetActive(false); }

void TweenProgressBarLoop::Play() {
    // Only this overload activates the node; the ones taking a task number update the children and
    // leave it as it is.
    GetNode()->SetActive(true);
    for (auto& ref : m_tweenCircleOnArray) {
        if (auto* circle = ref.Get()) circle->PlayFirst();
    }
    for (auto& ref : m_tweenNumberArray) {
        if (auto* number = ref.Get()) number->PlayFirst();
    }
}

void TweenProgressBarLoop::Play(int count) {
    for (auto& ref : m_tweenCircleOnArray) {
        if (auto* circle = ref.Get()) circle->Play(count);
    }
    for (auto& ref : m_tweenNumberArray) {
        if (auto* number = ref.Get()) number->Play(count);
    }
}

void TweenProgressBarLoop::Play(const TaskNumber& taskNumber) { Play(taskNumber.Current()); }

}  // namespace MyProject
