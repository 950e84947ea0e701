/*
 * Animates the parts of a stage button, the map's stamp and the page arrows by tweening scale,
 * position, rotation and alpha. One-shot plays build a tween, mostly from values in the shared
 * setting, and return a task, so a caller can run them in sequence or side by side. Loops keep
 * their tween in a member, because they have no end of their own and must be killed before a
 * restart and on destruction. Each restart first puts the node back in its rest state, since a
 * yoyo swings between the end value and wherever it started.
 */
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/Tween/TweenStageButton.h"

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/UI/TweenExtensions/TweenResetHandler.h"
#include "Platform/Core/Node.h"
#include "Base/Scripts/UI/TweenExtensions/TweenLoopStop.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::ThemeWorkStageSelect {

PLATFORM_REGISTER_COMPONENT(TweenCircleFadeIn, ThemeWorkStageSelectTweenCircleFadeIn);
PLATFORM_REGISTER_COMPONENT(TweenCircleScaleIn, ThemeWorkStageSelectTweenCircleScaleIn);
PLATFORM_REGISTER_COMPONENT(TweenCircleWhiteIn, ThemeWorkStageSelectTweenCircleWhiteIn);
PLATFORM_REGISTER_COMPONENT(TweenNumberScale, ThemeWorkStageSelectTweenNumberScale);
PLATFORM_REGISTER_COMPONENT(TweenBalloonScaleIn, ThemeWorkStageSelectTweenBalloonScaleIn);
PLATFORM_REGISTER_COMPONENT(TweenStageButtonBackFromWorkScene, TweenStageButtonBackFromWorkScene);
PLATFORM_REGISTER_COMPONENT(TweenBalloonMoveLoop, ThemeWorkStageSelectTweenBalloonMoveLoop);
PLATFORM_REGISTER_COMPONENT(TweenCircleWhiteScaleLoop, ThemeWorkStageSelectTweenCircleWhiteScaleLoop);
PLATFORM_REGISTER_COMPONENT(TweenThemeWorkStageStampIn, ThemeWorkStageSelectTweenThemeWorkStageStampIn);
PLATFORM_REGISTER_COMPONENT(TweenArrowMoveLoop, ThemeWorkStageSelectTweenArrowMoveLoop);
PLATFORM_REGISTER_COMPONENT(TweenThemeWorkStageStampLoop, ThemeWorkStageSelectTweenThemeWorkStageStampLoop);

namespace {
using TweenResetHandlerExtensionMethods::SetReset;

// A tween for a one-shot play, finished early when the component goes.
Platform::Task<> Await(Platform::TweenBase tween, const Platform::Component* owner) { return TweenAddToExtensionMethods::AddTo(std::move(tween), owner); }
}  // namespace

void TweenCircleFadeIn::Ready() {
    if (auto* group = m_canvasGroup.Get()) group->SetAlpha(0.0f);
}

// Without a canvas group or a setting the task completes at once and the alpha stays as it is, so
// a caller that awaits it goes on.
Platform::Task<> TweenCircleFadeIn::PlayAsync() {
    auto* group = m_canvasGroup.Get();
    const auto* s = m_setting.Get();
    if (!group || !s) co_return;
    co_await Await(SetReset(Platform::DOFade(group, 1.0f, s->CircleFadeInDuration()).From(0.0f, true).SetEase(s->CircleFadeInEase()), this), this);
}

void TweenCircleScaleIn::Ready() { GetNode()->SetLocalScale({1, 1, 1}); }

Platform::Task<> TweenCircleScaleIn::PlayAsync() {
    const auto* s = m_setting.Get();
    if (!s) co_return;
    // The second leg returns to the scale at which the first began, so starting from 1 is what
    // makes the pulse end at 1.
    GetNode()->SetLocalScale({1, 1, 1});
    co_await Await(SetReset(Platform::DOScale(GetNode(), s->CircleScaleEndValue(), s->CircleScaleDuration())
                                .SetEase(s->CircleScaleEase())
                                .SetLoops(2, Platform::LoopType::Yoyo),
                            this),
                   this);
}

void TweenCircleWhiteIn::Ready() {
    if (auto* group = m_canvasGroup.Get()) group->SetAlpha(0.0f);
    GetNode()->SetLocalScale({1, 1, 1});
}

// Fade and growth run side by side: alpha goes 0 to 0.8 to 0 in two legs of 0.2 s while the scale
// goes from 1 to 1.5 in 0.4 s. Only the fade comes back, so the scale must be set to 1 again
// before each play.
Platform::Task<> TweenCircleWhiteIn::PlayAsync() {
    auto* group = m_canvasGroup.Get();
    const auto* s = m_setting.Get();
    if (!group || !s) co_return;
    GetNode()->SetLocalScale({1, 1, 1});
    auto sequence = Platform::Sequence::Create();
    sequence.Join(Platform::DOFade(group, s->WhiteCircleFadeEndValue(), s->WhiteCircleFadeDuration())
                      .From(0.0f, true)
                      .SetLoops(2, Platform::LoopType::Yoyo)
                      .SetEase(s->WhiteCircleFadeEase()));
    sequence.Join(Platform::DOScale(GetNode(), s->WhiteCircleScaleEndValue(), s->WhiteCircleScaleDuration()).SetEase(s->WhiteCircleScaleEase()));
    co_await Await(SetReset(sequence, this), this);
}

void TweenNumberScale::Ready() { GetNode()->SetLocalScale({1, 1, 1}); }

Platform::Task<> TweenNumberScale::PlayAsync() {
    const auto* s = m_setting.Get();
    if (!s) co_return;
    // The reset handler completes a pulse still running, so the number always comes back to 1.
    auto tween = SetReset(Platform::DOScale(GetNode(), s->NumberScaleEndValue(), s->NumberScaleDuration())
                              .SetEase(s->NumberScaleEase())
                              .SetLoops(2, Platform::LoopType::Yoyo),
                          this);
    co_await Await(tween, this);
}

void TweenBalloonScaleIn::Ready() { GetNode()->SetLocalScale({0, 0, 0}); }

Platform::Task<> TweenBalloonScaleIn::PlayAsync() {
    const auto* s = m_setting.Get();
    if (!s) co_return;
    Platform::Node* node = GetNode();
    auto sequence = Platform::Sequence::Create();
    sequence.Join(Platform::DOScale(node, s->BalloonScaleEndValue(), s->BalloonScaleDuration()).From(0.0f, true).SetEase(s->BalloonScaleEase()));
    // The hop is relative, so it keeps the height at which the balloon was laid out and ends there
    // after its second leg.
    sequence.Join(Platform::DOLocalMoveY(node, s->BalloonMoveEndValue(), s->BalloonMoveDuration())
                      .SetRelative()
                      .SetLoops(2, Platform::LoopType::Yoyo)
                      .SetEase(s->BalloonMoveEase()));
    co_await Await(SetReset(sequence.SetLink(node), this), this);
}

// Fire and forget: there is no task to await, and the link ends the tween with its node. Without a
// setting the button keeps its present scale.
void TweenStageButtonBackFromWorkScene::Play() {
    const auto* s = m_setting.Get();
    if (!s) return;
    Platform::Node* node = GetNode();
    // Set by hand ahead of the delayed tween, so the button does not show at full size during the
    // wait.
    node->SetLocalScale({0, 0, 0});
    Platform::DOScale(node, 1.0f, s->StageButtonBackFromWorkSceneDuration())
        .From(0.0f, true)
        .SetDelay(s->StageButtonBackFromWorkSceneDelay())
        .SetEase(s->StageButtonBackFromWorkSceneEase())
        .SetLink(node);
}

void TweenBalloonMoveLoop::Setup(bool isPlay) {
    // The loop's end value is absolute, so it has to start from y 0. Restarted at y 10 without
    // this, it would swing between 10 and 16 instead of 0 and 16.
    Stop2();
    if (!isPlay) return;
    Platform::Node* node = GetNode();
    m_tween = Platform::DOLocalMoveY(node, m_endValue, m_duration)
                  .SetEase(Platform::Ease::OutCubic)
                  .SetLoops(-1, Platform::LoopType::Yoyo)
                  .SetLink(node)
                  .SetUpdate(true);
}

void TweenBalloonMoveLoop::Stop() { TweenLoopStop::AfterStep(m_tween, this); }

// Killing a tween leaves the node wherever it was, so the height is put back to 0 here while x and
// z are kept. It can also be called when nothing is playing.
void TweenBalloonMoveLoop::Stop2() {
    if (m_tween.IsActive()) m_tween.Kill();
    m_tween = {};
    const glm::vec3 p = GetNode()->LocalPosition();
    GetNode()->SetLocalPosition({p.x, 0.0f, p.z});
}

void TweenBalloonMoveLoop::OnDestroy() {
    if (m_tween.IsActive()) m_tween.Kill();
}

// One round takes m_duration: the scale goes from 1 to its end value while the alpha rises for
// half the time and falls for the other half.
void TweenCircleWhiteScaleLoop::Setup(bool isPlay) {
    Stop2();
    if (!isPlay) return;
    Platform::Node* node = GetNode();
    auto sequence = Platform::Sequence::Create();
    sequence.Join(Platform::DOScale(node, m_scaleEndValue, m_duration).From(1.0f, true).SetEase(m_scaleEase));
    // With a duration of 1 s the alpha peaks at 0.5 s and is 0 again at 1 s, so the jump from
    // scale 1.25 back to 1 at each restart is not seen. The canvas group is optional; without it
    // the scale loops alone.
    if (auto* group = m_canvasGroup.Get())
        sequence.Join(Platform::DOFade(group, m_fadeEndValue, m_duration * 0.5f).From(0.0f, true).SetEase(Platform::Ease::OutCubic).SetLoops(2, Platform::LoopType::Yoyo));
    m_tween = sequence.SetLoops(-1, Platform::LoopType::Restart).SetLink(node).SetUpdate(true);
}

void TweenCircleWhiteScaleLoop::Stop() { TweenLoopStop::AfterStep(m_tween, this); }

// Ends the loop mid-round and restores the idle look, scale 1 and alpha 0, which a kill alone
// would not do.
void TweenCircleWhiteScaleLoop::Stop2() {
    if (m_tween.IsActive()) m_tween.Kill();
    m_tween = {};
    GetNode()->SetLocalScale({1, 1, 1});
    if (auto* group = m_canvasGroup.Get()) group->SetAlpha(0.0f);
}

void TweenCircleWhiteScaleLoop::OnDestroy() {
    if (m_tween.IsActive()) m_tween.Kill();
}

void TweenThemeWorkStageStampIn::Ready() {
    if (auto* group = m_canvasGroup.Get()) group->SetAlpha(0.0f);
}

// Fade, scale and turn start together. By default the fade is over after 0.2 s, while scale and
// turn last 0.4 s and set the length of the whole. Without a canvas group the stamp still shrinks
// and turns.
Platform::Task<> TweenThemeWorkStageStampIn::PlayAsync() {
    Platform::Node* node = GetNode();
    auto sequence = Platform::Sequence::Create();
    if (auto* group = m_canvasGroup.Get()) sequence.Join(Platform::DOFade(group, 1.0f, m_fadeDuration).From(0.0f, true).SetEase(m_fadeEase));
    sequence.Join(Platform::DOScale(node, 1.0f, m_scaleDuration).From(m_scaleFromValue, true).SetEase(m_scaleEase));
    // The rotation tween starts from the node's current angle, so the tilt has to be set before
    // it: from -30 degrees it turns to 0.
    node->SetLocalEulerAngles({0.0f, 0.0f, m_rotateFromValue});
    sequence.Join(Platform::DOLocalRotate(node, {0.0f, 0.0f, 0.0f}, m_scaleDuration).SetEase(m_scaleEase));
    co_await Await(sequence.SetLink(node), this);
    // Comes after the await, so the sound marks the landing and not the start of the fall.
    SeTypeExtensionMethods::Play(SeType::STAR_DISAPPEAR);
}

void TweenArrowMoveLoop::Play() {
    if (m_tween.IsActive()) m_tween.Kill();
    Platform::Node* node = GetNode();
    const glm::vec3 p = node->LocalPosition();
    // Only x goes back to 0; a restart in mid-swing would otherwise shift one end of the path. The
    // arrow's own y and z are kept.
    node->SetLocalPosition({0.0f, p.y, p.z});
    // The sign gives the direction: with an end value of 16 a right arrow swings between 0 and 16,
    // the other between 0 and -16.
    m_tween = Platform::DOLocalMoveX(node, m_isRight ? m_endValue : -m_endValue, m_duration)
                  .SetEase(Platform::Ease::OutCubic)
                  .SetLoops(-1, Platform::LoopType::Yoyo)
                  .SetLink(node)
                  .SetUpdate(true);
}

void TweenArrowMoveLoop::OnDestroy() {
    if (m_tween.IsActive()) m_tween.Kill();
}

void TweenThemeWorkStageStampLoop::Play() {
    if (m_tween.IsActive()) m_tween.Kill();
    Platform::Node* node = GetNode();
    // Restores the lower end of the swing, so that repeated calls keep it between 1 and 1.1. At
    // 0.6 s a leg, one full breath takes 1.2 s.
    node->SetLocalScale({1, 1, 1});
    m_tween = Platform::DOScale(node, m_scaleEndValue, m_scaleDuration)
                  .SetEase(m_scaleEase)
                  .SetLoops(-1, Platform::LoopType::Yoyo)
                  .SetLink(node)
                  .SetUpdate(true);
}

void TweenThemeWorkStageStampLoop::OnDestroy() {
    if (m_tween.IsActive()) m_tween.Kill();
}

}  // namespace MyProject::ThemeWorkStageSelect
