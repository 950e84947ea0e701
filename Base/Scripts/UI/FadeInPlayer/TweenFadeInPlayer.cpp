/*
 * Builds the tweens that make grid cells appear and strings them into one staggered sequence.
 * GetTween puts a cell into its hidden start state at once and returns the tween that leads to the
 * visible one; PlayFadeIn orders the cells by world position and places their tweens one interval
 * apart.
 */
#include "Base/Scripts/UI/FadeInPlayer/TweenFadeInPlayer.h"
#include <algorithm>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenFadeInPlayer, TweenFadeInPlayer);

Platform::Tween TweenFadeInPlayer::GetTween() {
    Platform::Node* node = transform();
    if (m_setting.IsScale()) {
        SetLocalScale(glm::vec3(0.0f));
        return Platform::DOScale(node, 1.0f, m_setting.ScaleDuration()).SetEase(m_setting.ScaleEase()).SetLink(GetNode());
    }
    Platform::CanvasGroup* group = m_canvasGroup.Get();
    // Only the fade variant needs the CanvasGroup; the scale variant has returned by now.
    if (!group) throw Platform::NullReferenceException();
    group->SetAlpha(0);
    SetLocalPositionY(m_setting.MoveEndValue());
    Platform::Sequence sequence = Platform::Sequence::Create();
    sequence.Join(Platform::DOFade(group, 1.0f, m_setting.FadeDuration()).SetEase(m_setting.FadeEase()));
    sequence.Join(Platform::DOLocalMoveY(node, 0.0f, m_setting.FadeDuration()).SetEase(m_setting.MoveEase()));
    sequence.SetLink(GetNode()).Pause();
    m_tween = sequence;
    return sequence;
}

void TweenFadeInPlayer::Stop() {
    if (m_tween.Handle().generation == 0) return;
    m_tween.Complete();
    // Forgotten here, so a second Stop does not complete the same tween again.
    m_tween = Platform::Tween();
}

namespace TweenFadeInPlayerExtensionMethods {

Platform::Sequence PlayFadeIn(const std::vector<TweenFadeInPlayer*>& players, const Platform::Component* owner, float interval,
                              float delay) {
    std::vector<TweenFadeInPlayer*> ordered = players;
    // Whole hundredths, so cells of one row tie on Y and go left to right.
    auto key = [](TweenFadeInPlayer* p) {
        // Y is negated so that higher cells sort first: a cell at x 0.5, y 2.5 gets (-250, 50) and
        // comes before one at y 1.5 with (-150, 50).
        glm::vec3 w = p->GetNode()->Position();
        return std::pair<int, int>(-static_cast<int>(w.y * 100.0f), static_cast<int>(w.x * 100.0f));
    };
    // Being stable, the sort keeps cells with equal keys in the order the caller gave.
    std::stable_sort(ordered.begin(), ordered.end(), [&](TweenFadeInPlayer* a, TweenFadeInPlayer* b) { return key(a) < key(b); });
    Platform::Sequence sequence = Platform::Sequence::Create();
    // With an interval of 0.1 the cells start at 0, 0.1 and 0.2 seconds; with 0 they all start
    // together.
    for (size_t i = 0; i < ordered.size(); ++i) sequence.Insert(interval * static_cast<float>(i), ordered[i]->GetTween());
    if (!Platform::IsNull(owner)) sequence.SetLink(owner->GetNode());
    sequence.SetDelay(delay).Play();
    return sequence;
}

}  // namespace TweenFadeInPlayerExtensionMethods

}  // namespace MyProject
