/*
 * Pops text in by scaling it up from zero and out by scaling it back, with values taken from the
 * setting. Every play goes through Begin, which finishes the previous sequence and registers a new
 * one tied to the node, so two plays do not fight over the scale.
 */
#include "Base/Scripts/UI/TweenExtensions/TweenTextInOut.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TweenTextInOut, TweenTextInOut);

// Hides the text until the first play by zeroing x and y; z keeps its authored value.
void TweenTextInOut::Awake() {
    glm::vec3 s = transform()->LocalScale();
    transform()->SetLocalScale({0.0f, 0.0f, s.z});
}

Platform::Sequence TweenTextInOut::Begin() {
    // CompleteAll also empties the list, so finished sequences do not pile up across plays.
    m_tweenList.CompleteAll();
    Platform::Sequence sequence = Platform::Sequence::Create().SetLink(GetNode());
    // Registered while still empty; the list holds a handle, so steps appended later belong to the
    // same sequence.
    m_tweenList.Add(sequence);
    return sequence;
}

void TweenTextInOut::Play(bool isIgnoreTimeScale) {
    // Only this method passes on the time scale choice; the two below leave the sequence's
    // default.
    Platform::Sequence sequence = Begin().SetUpdate(isIgnoreTimeScale);
    const auto& s = m_setting;
    sequence.Append(Platform::DOScale(transform(), s.ScaleEndValue(), s.ScaleDurationIn()).From(0.0f).SetEase(s.ScaleEaseIn()));
    sequence.AppendInterval(s.Interval());
    // Not applied now: the pop in above owns the scale until the pause is over.
    sequence.Append(Platform::DOScale(transform(), 0.0f, s.ScaleDurationOut()).From(s.ScaleEndValue(), false).SetEase(s.ScaleEaseOut()));
}

// Returns the sequence so the caller can add steps or wait for it; the text stays at its end scale
// afterwards.
Platform::Sequence TweenTextInOut::PlayInOnly() {
    Platform::Sequence sequence = Begin();
    const auto& s = m_setting;
    sequence.Append(Platform::DOScale(transform(), s.ScaleEndValue(), s.ScaleDurationIn()).From(0.0f).SetEase(s.ScaleEaseIn()));
    return sequence;
}

Platform::Sequence TweenTextInOut::PlayOutOnly() {
    Platform::Sequence sequence = Begin();
    const auto& s = m_setting;
    // Unlike in Play, From is applied at once here, so the text stands at its end scale before
    // shrinking, even if it was hidden.
    sequence.Append(Platform::DOScale(transform(), 0.0f, s.ScaleDurationOut()).From(s.ScaleEndValue()).SetEase(s.ScaleEaseOut()));
    return sequence;
}

}  // namespace MyProject
