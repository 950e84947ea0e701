/*
 * Builds the movements of the unlock celebration: the backdrop's fade, the clouds, the balloons,
 * the burst and the close button. Each play method completes its own earlier tween, reads its
 * target from a field or a marker's local y, links the new tween to the component's node, and both
 * stores and returns it, so the caller can wait while OnDestroy can still kill it. A missing
 * target yields an empty tween. Balloons are set up with ReadyIn before PlayIn.
 */
#include "Base/Scenes/AchievementUnlockEffect/Scripts/Tween/AchievementUnlockTweens.h"
#include "Packages/Sorvel.Library/Runtime/Components/DefaultTransform.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/CanvasGroup.h"

namespace MyProject::AchievementUnlock {

namespace {
const Platform::detail::TypeRegistration<TweenFade> s_tweenFade("AchievementUnlock.TweenFade");
const Platform::detail::TypeRegistration<TweenCloud> s_tweenCloud("AchievementUnlock.TweenCloud");
const Platform::detail::TypeRegistration<TweenBalloon> s_tweenBalloon("AchievementUnlock.TweenBalloon");
const Platform::detail::TypeRegistration<TweenCenterBalloon> s_tweenCenterBalloon("AchievementUnlock.TweenCenterBalloon");
const Platform::detail::TypeRegistration<TweenExplosion> s_tweenExplosion("AchievementUnlock.TweenExplosion");
const Platform::detail::TypeRegistration<TweenCloseButton> s_tweenCloseButton("AchievementUnlock.TweenCloseButton");

Platform::Node* NodeOf(const Platform::Ref<Platform::RectTransform>& rect) {
    auto* r = rect.Get();
    return r ? r->GetNode() : nullptr;
}

// Gives 0 for an unset marker, so a mover without one heads for local height 0 instead of failing.
// The value is used as it is, with no conversion between parents, so a marker lines up with its
// mover only if both sit in matching parent spaces.
float LocalYOf(const Platform::Ref<Platform::RectTransform>& rect) {
    auto* node = NodeOf(rect);
    return node ? node->LocalPosition().y : 0.0f;
}

// Writes the whole position back with only y changed, so x and z keep the values set in the
// layout.
void SetLocalY(Platform::Node* node, float y) {
    if (!node) return;
    glm::vec3 p = node->LocalPosition();
    p.y = y;
    node->SetLocalPosition(p);
}

// Stops a tween where it is, while CompleteIfActive carries it to its end value. Used on
// destruction, when the end state no longer matters.
void Kill(Platform::TweenBase& tween) {
    if (tween.IsActive()) tween.Kill();
    tween = {};
}
}  // namespace

void CompleteIfActive(Platform::TweenBase& tween) {
    if (tween.IsActive()) tween.Complete();
    tween = {};
}

Platform::Tween TweenFade::PlayIn() {
    CompleteIfActive(m_inTween);
    auto* group = m_canvasGroup.Get();
    if (!group) return {};
    Platform::Tween t = Platform::DOFade(group, m_inEndValue, m_inDuration).SetEase(m_inEase).SetLink(GetNode());
    m_inTween = t;
    return t;
}

// Fades from the current alpha to 0. Only an earlier PlayOut is completed here; a PlayIn still
// running is left alone and drives the same alpha, so let it end before calling this.
Platform::Tween TweenFade::PlayOut() {
    CompleteIfActive(m_outTween);
    auto* group = m_canvasGroup.Get();
    if (!group) return {};
    Platform::Tween t = Platform::DOFade(group, 0.0f, m_outDuration).SetEase(m_outEase).SetLink(GetNode());
    m_outTween = t;
    return t;
}

void TweenFade::OnDestroy() {
    Kill(m_inTween);
    Kill(m_outTween);
}

Platform::Tween TweenCloud::PlayIn() {
    CompleteIfActive(m_inTween);
    Platform::Node* node = NodeOf(m_rectTransform);
    if (!node) return {};
    // Read after the earlier tween was completed, so y is the resting height and not a point
    // halfway. With a resting y of 100 and a remembered y of 300, the clouds are put at 400 and
    // move back to 100. Without m_defaultTransform the offset is 0 and they stay in place for the
    // duration.
    const float y = node->LocalPosition().y;
    const float offset = m_defaultTransform ? m_defaultTransform->DefaultLocalPosition().y : 0.0f;
    SetLocalY(node, y + offset);
    Platform::Tween t = Platform::DOLocalMoveY(node, y, m_inDuration).SetEase(m_inEase).SetLink(GetNode());
    m_inTween = t;
    return t;
}

Platform::Tween TweenCloud::PlayOut() {
    CompleteIfActive(m_outTween);
    Platform::Node* node = NodeOf(m_rectTransform);
    if (!node) return {};
    Platform::Tween t = Platform::DOLocalMoveY(node, LocalYOf(m_outEndValueRectTransform), m_outDuration).SetEase(m_outEase).SetLink(GetNode());
    m_outTween = t;
    return t;
}

void TweenCloud::OnDestroy() {
    Kill(m_inTween);
    Kill(m_outTween);
}

// Places the balloon at its start before showing it, so it is not seen at an old height. Needed
// before every rise: a finished rise switches the node off, and PlayIn does not switch it on
// again.
void TweenBalloon::ReadyIn() {
    SetLocalY(NodeOf(m_rectTransform), LocalYOf(m_inFromValueRectTransform));
    if (auto* node = NodeOf(m_rectTransform)) node->SetActive(true);
}

Platform::Tween TweenBalloon::PlayIn() {
    CompleteIfActive(m_inTween);
    Platform::Node* node = NodeOf(m_rectTransform);
    if (!node) return {};
    SetLocalY(node, LocalYOf(m_inFromValueRectTransform));
    // The callback holds a ref and not the raw pointer, because the node may be gone by the time
    // the rise completes.
    Platform::Ref<Platform::Node> target(node);
    Platform::Tween t = Platform::DOLocalMoveY(node, LocalYOf(m_inEndValueRectTransform), m_inDuration)
                            .SetEase(m_inEase)
                            .SetLink(GetNode())
                            .OnComplete([target] {
                                if (auto* n = target.Get()) n->SetActive(false);
                            });
    m_inTween = t;
    return t;
}

void TweenBalloon::OnDestroy() { Kill(m_inTween); }

void TweenCenterBalloon::ReadyIn() { SetLocalY(NodeOf(m_rectTransform), LocalYOf(m_inFromValueRectTransform)); }

Platform::Sequence TweenCenterBalloon::PlayIn() {
    CompleteIfActive(m_inTween);
    Platform::Node* node = NodeOf(m_rectTransform);
    if (!node) return {};
    SetLocalY(node, LocalYOf(m_inFromValueRectTransform));
    // Append runs the steps one after another: the rise to local height 0, then the three scales,
    // each taking m_inScaleDuration. With the default fields that is 0.6 + 3 × 0.2 = 1.2 seconds,
    // as long as a TweenBalloon's default rise, and the balloon ends at scale 0.9375.
    Platform::Sequence s = Platform::Sequence::Create()
                               .Append(Platform::DOLocalMoveY(node, 0.0f, m_inMoveDuration).SetEase(m_inMoveEase))
                               .Append(Platform::DOScale(node, m_inScaleEndValue1, m_inScaleDuration).SetEase(m_inScaleEase))
                               .Append(Platform::DOScale(node, m_inScaleEndValue2, m_inScaleDuration).SetEase(m_inScaleEase))
                               .Append(Platform::DOScale(node, m_inScaleEndValue3, m_inScaleDuration).SetEase(m_inScaleEase))
                               .SetLink(GetNode());
    m_inTween = s;
    return s;
}

void TweenCenterBalloon::OnDestroy() { Kill(m_inTween); }

Platform::Sequence TweenExplosion::PlayIn() {
    CompleteIfActive(m_inTween);
    Platform::Node* node = NodeOf(m_rectTransform);
    if (!node) return {};
    // Join starts both parts together, so the sequence lasts as long as the longer one: 0.3
    // seconds with the default fields.
    Platform::Sequence s = Platform::Sequence::Create()
                               .Join(Platform::DOLocalRotateZ(node, m_inRotateEndValue, m_inRotateDuration).SetEase(m_inRotateEase))
                               .Join(Platform::DOScale(node, m_inScaleEndValue, m_inScaleDuration).SetEase(m_inScaleEase))
                               .SetLink(GetNode());
    m_inTween = s;
    return s;
}

void TweenExplosion::OnDestroy() { Kill(m_inTween); }

Platform::Tween TweenCloseButton::PlayOut() {
    CompleteIfActive(m_outTween);
    Platform::Node* node = NodeOf(m_rectTransform);
    if (!node) return {};
    Platform::Tween t = Platform::DOLocalMoveY(node, LocalYOf(m_outEndValueRectTransform), m_outDuration).SetEase(m_outEase).SetLink(GetNode());
    m_outTween = t;
    return t;
}

void TweenCloseButton::OnDestroy() { Kill(m_outTween); }

namespace TweenBalloonExtensionMethods {

void ReadyIn(const std::vector<Platform::Ref<TweenBalloon>>& balloons) {
    for (const auto& b : balloons)
        if (auto* balloon = b.Get()) balloon->ReadyIn();
}

// Unset entries are skipped, and an empty list gives an empty sequence. The rises start together,
// so the sequence ends with the slowest balloon.
Platform::Sequence PlayIn(const std::vector<Platform::Ref<TweenBalloon>>& balloons) {
    Platform::Sequence s = Platform::Sequence::Create();
    for (const auto& b : balloons)
        if (auto* balloon = b.Get()) s.Join(balloon->PlayIn());
    return s;
}

}  // namespace TweenBalloonExtensionMethods

}  // namespace MyProject::AchievementUnlock
