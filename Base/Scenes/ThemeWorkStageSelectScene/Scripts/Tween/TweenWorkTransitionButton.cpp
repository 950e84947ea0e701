/*
 * Animates two parts of a stage button: a balloon that plays once when asked, and a press that is
 * followed every frame. The balloon's task ends with its sequence, so a caller can wait for the
 * drop. The press keeps just a flag from the pointer events, and Update turns that flag into
 * movement.
 */
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/Tween/TweenWorkTransitionButton.h"

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Button/UISmoothButtonAnimation.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/AnimationCurve.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::ThemeWorkStageSelect {

PLATFORM_REGISTER_COMPONENT(TweenWorkTransitionBalloon, ThemeWorkStageSelectTweenWorkTransitionBalloon);
PLATFORM_REGISTER_COMPONENT(TweenWorkTransitionButton, ThemeWorkStageSelectTweenWorkTransitionButton);

Platform::Task<> TweenWorkTransitionBalloon::PlayAsync() {
    Platform::Node* node = GetNode();
    auto sequence = Platform::Sequence::Create();
    auto swell = Platform::DOScale(node, 1.0f, m_duration).From(0.0f, true);
    std::vector<Platform::Keyframe> keys;
    for (const glm::vec2& key : m_animationCurve) keys.emplace_back(key.x, key.y);
    if (keys.empty()) swell.SetEase(Platform::Ease::OutBack);
    else swell.SetEase(Platform::AnimationCurve(std::move(keys)));
    sequence.Join(swell);
    // Joined, so the fall runs alongside the swell over the same duration. InBack first pulls a
    // little the other way, so the balloon rises slightly before it drops 96 units.
    sequence.Join(Platform::DOLocalMoveY(node, -96.0f, m_duration).From(0.0f, true).SetEase(Platform::Ease::InBack));
    co_await TweenAddToExtensionMethods::AddTo(sequence.SetLink(node), this);
}

void TweenWorkTransitionButton::OnPointerDown(Platform::PointerEventData&) {
    // A block stops new presses and their sound. Release and exit are not held back by it, so a
    // press that was under way when the block began can still end.
    if (TapBlocker::IsBlock()) return;
    m_isDown = true;
    SeTypeExtensionMethods::Play(SeType::STAR_DISAPPEAR);
}

void TweenWorkTransitionButton::OnPointerUp(Platform::PointerEventData&) { m_isDown = false; }
void TweenWorkTransitionButton::OnPointerExit(Platform::PointerEventData&) { m_isDown = false; }

// Runs at rest as well, so the local position belongs to this method: anything else that moves the
// node is drawn back to zero.
void TweenWorkTransitionButton::Update() {
    Platform::Node* node = GetNode();
    const glm::vec3 current = node->LocalPosition();
    const glm::vec2 target = m_isDown ? m_offset : glm::vec2(0.0f);
    glm::vec3 velocity(m_currentVelocity, 0.0f);
    const glm::vec3 next = UISmoothButtonAnimation::SmoothDamp({current.x, current.y, 0.0f}, {target, 0.0f}, velocity, m_smoothTime,
                                                               Platform::Time::deltaTime());
    // The velocity carries over to the next frame, so a release halfway through a press turns
    // round smoothly.
    m_currentVelocity = {velocity.x, velocity.y};
    node->SetLocalPosition({next.x, next.y, 0.0f});
}

}  // namespace MyProject::ThemeWorkStageSelect
