#pragma once
#include <vector>
#include "Base/Scripts/UI/CharTween/TweenSpriteCorrectSetting.h"
#include "Base/Scripts/UI/TweenExtensions/TweenList.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// The answered picture's feedback: a hop on the spot when right, a wobble when wrong. Movement only;
// the caller plays the answer sound and the checkmark.
class TweenSpriteCorrect final : public Sorvel::CacheableBehaviour {
public:
    void Play();
    void PlayIncorrect();
    void PlayAnswer(bool isCorrect);
    // Every running hop or wobble of this picture jumps to its end pose.
    void Stop() { m_tweenList.CompleteAll(); }

    TweenSpriteCorrectSetting& Setting() { return m_setting; }
    TweenSpriteIncorrectSetting& IncorrectSetting() { return m_incorrectSetting; }
    void SetIgnoreTimeScale(bool isIgnoreTimeScale) { m_isIgnoreTimeScale = isIgnoreTimeScale; }

private:
    TweenSpriteCorrectSetting m_setting;
    TweenSpriteIncorrectSetting m_incorrectSetting;
    bool m_isIgnoreTimeScale = false;
    TweenList m_tweenList;
    PLATFORM_FIELDS(TweenSpriteCorrect, m_setting, m_incorrectSetting, m_isIgnoreTimeScale)
};

// The first means the first TweenSpriteCorrect on the target's node or below, inactive nodes
// included; All means every one. The single forms fail when there is none.
namespace TweenSpriteCorrectExtensionMethods {
using Platform::Component;

void PlaySpriteCorrectIncorrect(const Component* target, bool isCorrect);
inline void PlaySpriteCorrect(const Component* target) { PlaySpriteCorrectIncorrect(target, true); }
inline void PlaySpriteIncorrect(const Component* target) { PlaySpriteCorrectIncorrect(target, false); }
inline void PlaySpriteIncorrectIf(const Component* target, bool condition) {
    if (condition) PlaySpriteIncorrect(target);
}
// Does nothing under a target without feedback.
void PlaySpriteCorrectIncorrectAll(const Component* target, bool isCorrect);
inline void PlaySpriteCorrectAll(const Component* target) { PlaySpriteCorrectIncorrectAll(target, true); }
inline void PlaySpriteIncorrectAll(const Component* target) { PlaySpriteCorrectIncorrectAll(target, false); }
void StopSpriteCorrectIncorrect(const Component* target);
void StopSpriteCorrectIncorrectAll(const Component* target);

template <class T>
void PlaySpriteCorrectIncorrect(const std::vector<T*>& targets, bool isCorrect) {
    for (T* t : targets) PlaySpriteCorrectIncorrect(static_cast<const Component*>(t), isCorrect);
}
template <class T> void PlaySpriteCorrect(const std::vector<T*>& targets) { PlaySpriteCorrectIncorrect(targets, true); }
template <class T> void PlaySpriteIncorrect(const std::vector<T*>& targets) { PlaySpriteCorrectIncorrect(targets, false); }
template <class T>
void PlaySpriteCorrectIncorrect(const std::vector<std::vector<T*>>& lists, bool isCorrect) {
    for (const auto& list : lists) PlaySpriteCorrectIncorrect(list, isCorrect);
}
template <class T> void PlaySpriteCorrect(const std::vector<std::vector<T*>>& lists) { PlaySpriteCorrectIncorrect(lists, true); }
template <class T>
void PlaySpriteCorrectIncorrectAll(const std::vector<T*>& targets, bool isCorrect) {
    for (T* t : targets) PlaySpriteCorrectIncorrectAll(static_cast<const Component*>(t), isCorrect);
}
template <class T> void PlaySpriteCorrectAll(const std::vector<T*>& targets) { PlaySpriteCorrectIncorrectAll(targets, true); }
template <class T> void PlaySpriteIncorrectAll(const std::vector<T*>& targets) { PlaySpriteCorrectIncorrectAll(targets, false); }
template <class T>
void StopSpriteCorrectIncorrect(const std::vector<T*>& targets) {
    for (T* t : targets) StopSpriteCorrectIncorrect(static_cast<const Component*>(t));
}
template <class T>
void StopSpriteCorrectIncorrectAll(const std::vector<T*>& targets) {
    for (T* t : targets) StopSpriteCorrectIncorrectAll(static_cast<const Component*>(t));
}

// On the widgets themselves. Play skips null and destroyed elements; PlayAnswer and Stop do not.
void Play(const std::vector<TweenSpriteCorrect*>& list);
void PlayAnswer(const std::vector<TweenSpriteCorrect*>& list, bool isCorrect);
void Stop(const std::vector<TweenSpriteCorrect*>& list);
}  // namespace TweenSpriteCorrectExtensionMethods

}  // namespace MyProject
