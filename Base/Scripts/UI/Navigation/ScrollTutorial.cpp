/*
 * Moves a hand from one point to another in an endless tween, until Stop fades its image out. Play
 * and Stop both run Initialize first, so either may come before Awake. They share m_tween, the
 * running loop, and m_isStopped, which turns every later Play into a no-op.
 */
#include "Base/Scripts/UI/Navigation/ScrollTutorial.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ScrollTutorial, ScrollTutorial);

void ScrollTutorial::Initialize() {
    // Runs once, so an Awake that comes after Play cannot hide the hand again.
    if (m_isInitialize) return;
    m_isInitialize = true;
    if (auto* image = m_image.Get()) image->SetEnabled(false);
    if (auto* group = m_canvasGroup.Get()) group->SetAlpha(0.0f);
}

void ScrollTutorial::Play() {
    Initialize();
    if (m_isStopped) return;
    auto* anchor = m_anchor.Get();
    auto* from = m_startPoint.Get();
    auto* to = m_endPoint.Get();
    if (!anchor || !from || !to) return;
    if (auto* image = m_image.Get()) image->SetEnabled(true);
    if (auto* group = m_canvasGroup.Get()) group->SetAlpha(1.0f);
    // A second Play replaces the loop; two sequences would otherwise move the same node.
    if (m_tween.IsActive()) m_tween.Kill();
    const glm::vec3 start(from->GetNode()->Position().x, from->GetNode()->Position().y, 0.0f);
    const glm::vec3 end(to->GetNode()->Position().x, to->GetNode()->Position().y, 0.0f);
    Platform::Node* hand = anchor->GetNode();
    auto sequence = Platform::Sequence::Create();
    // Each loop starts the hand from the start point.
    sequence.AppendCallback([hand = Platform::Ref<Platform::Node>(hand), start] {
        if (auto* h = hand.Get()) h->SetPosition(start);
    });
    // One loop lasts 0.5 + 1.0 + 0.5 = 2 s.
    sequence.AppendInterval(DELAY);
    sequence.Append(Platform::DOMove(hand, end, MOVE_DURATION).SetEase(MOVE_EASE));
    sequence.AppendInterval(INTERVAL);
    // The link is to this component's node, which may differ from the hand's.
    sequence.SetLoops(-1).SetUpdate(true).SetLink(GetNode());
    hand->SetPosition(start);
    m_tween = sequence;
}

void ScrollTutorial::Stop() {
    Initialize();
    // Set before the image check, so Play is barred even when there is no image to fade.
    m_isStopped = true;
    if (m_tween.IsActive()) m_tween.Kill();
    auto* target = m_image.Get();
    if (!target) return;
    Platform::Ref<Platform::UI::Image> image(target);
    Platform::DOFade(target, 0.0f, FADE_DURATION).SetEase(FADE_EASE).SetUpdate(true).SetLink(GetNode()).OnComplete([image] {
        if (auto* i = image.Get()) i->SetEnabled(false);
    });
}

}  // namespace MyProject
