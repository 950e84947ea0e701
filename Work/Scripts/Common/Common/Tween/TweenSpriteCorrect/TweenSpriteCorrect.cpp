/*
 * Shows whether an answer was right by moving a picture: a hop along y for a right one, a swing
 * around z for a wrong one. Both put their tween in m_tweenList and first complete what is in
 * there, so they never run over each other. The free functions find the widgets under a target,
 * inactive nodes included, or take a ready list.
 */
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Tween/TweenSearch.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenSpriteCorrect, TweenSpriteCorrect);

void TweenSpriteCorrect::Play() {
    // The new hop is relative to the current position. Cut off 0.1 above its rest, an unfinished
    // hop would make that height the new base, and repeated answers would let the picture drift.
    m_tweenList.CompleteAll();
    // Relative and back and forth: an even loop count lands where the hop began.
    Platform::Tween hop = Platform::DOLocalMoveY(transform(), m_setting.MoveEndValue, m_setting.MoveDuration)
                              .SetRelative(true)
                              .SetEase(m_setting.MoveEase)
                              .SetLoops(m_setting.MoveLoops, Platform::LoopType::Yoyo)
                              .SetUpdate(m_isIgnoreTimeScale)
                              .SetLink(GetNode());
    m_tweenList.Add(hop);
}

void TweenSpriteCorrect::PlayIncorrect() {
    m_tweenList.CompleteAll();
    Platform::Sequence sequence = Platform::Sequence::Create().SetUpdate(m_isIgnoreTimeScale).SetLink(GetNode());
    m_tweenList.Add(sequence);
    const auto& s = m_incorrectSetting;
    // Four swings, to -a, +a, -a, +a. Each goes out and back, so the whole takes eight times
    // RotationDuration.
    for (int i = 0; i < 4; ++i) {
        // Absolute angles: each step swings out to the angle and back to the rest rotation.
        float angle = i % 2 == 0 ? -s.RotationEndValue : s.RotationEndValue;
        sequence.Append(Platform::DOLocalRotate(transform(), glm::vec3(0, 0, angle), s.RotationDuration, Platform::RotateMode::Fast)
                            .SetEase(s.RotationEase)
                            .SetLoops(2, Platform::LoopType::Yoyo));
    }
}

void TweenSpriteCorrect::PlayAnswer(bool isCorrect) {
    if (isCorrect) Play();
    else PlayIncorrect();
}

namespace TweenSpriteCorrectExtensionMethods {

void PlaySpriteCorrectIncorrect(const Component* target, bool isCorrect) {
    TweenSearch::First<TweenSpriteCorrect>(target, true)->PlayAnswer(isCorrect);
}

void PlaySpriteCorrectIncorrectAll(const Component* target, bool isCorrect) {
    // Having no widget is fine here, while the single form above throws.
    for (auto* c : TweenSearch::All<TweenSpriteCorrect>(target, true)) c->PlayAnswer(isCorrect);
}

void StopSpriteCorrectIncorrect(const Component* target) { TweenSearch::First<TweenSpriteCorrect>(target, true)->Stop(); }

void StopSpriteCorrectIncorrectAll(const Component* target) {
    for (auto* c : TweenSearch::All<TweenSpriteCorrect>(target, true)) c->Stop();
}

void Play(const std::vector<TweenSpriteCorrect*>& list) {
    // Missing entries are skipped here, whereas PlayAnswer and Stop below throw on them.
    for (auto* c : list)
        if (!Platform::IsNull(c)) c->Play();
}

void PlayAnswer(const std::vector<TweenSpriteCorrect*>& list, bool isCorrect) {
    // Each checks as it goes, so entries ahead of a missing one have already been played when it
    // throws.
    TweenSearch::Each(list, [&](TweenSpriteCorrect* c) { c->PlayAnswer(isCorrect); });
}

void Stop(const std::vector<TweenSpriteCorrect*>& list) {
    TweenSearch::Each(list, [](TweenSpriteCorrect* c) { c->Stop(); });
}

}  // namespace TweenSpriteCorrectExtensionMethods

}  // namespace MyProject
