#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Image.h"

namespace MyProject {

class TaskNumber;

// Where one dot or number of the progress bar stands against the host's task count.
enum class TweenProgressBarLoopState { COMPLETE = 0, COMPLETED = 1, NEXT = 2, INVISIBLE = 3 };

class TweenProgressBarLoopStateUtils final {
public:
    TweenProgressBarLoopStateUtils() = delete;
    // count is the host's current task number (6 once the fifth is answered); number the dot's task.
    static TweenProgressBarLoopState GetState(int number, int count);
};

// The blink of the dot of the current task; on unscaled time, so it blinks while the game is paused.
class TweenProgressBarLoopCircleOnFade final : public Sorvel::CacheableBehaviour {
public:
    Platform::Tween Play();

    Platform::Ref<Platform::UI::Image> m_image;
    float m_fadeDelay = 0.5f;
    float m_fadeDuration = 0.8f;

private:
    PLATFORM_FIELDS(TweenProgressBarLoopCircleOnFade, m_image, m_fadeDelay, m_fadeDuration)
};

// One pulse of the dot of the task just answered (its own node).
class TweenProgressBarLoopCircleOnScale final : public Sorvel::CacheableBehaviour {
public:
    Platform::Tween Play();

    float m_endValue = 1.05f;
    float m_duration = 0.1f;
    Platform::Ease m_ease = Platform::Ease::OutSine;

private:
    PLATFORM_FIELDS(TweenProgressBarLoopCircleOnScale, m_endValue, m_duration, m_ease)
};

// The lit picture of one dot.
class TweenProgressBarLoopCircleOn final : public Sorvel::CacheableBehaviour {
public:
    void Play(int count);
    // The first task's look: lit, then blinking from dark after the fade delay.
    void PlayFirst();
    void Hide();

    int m_number = 1;
    Platform::Ref<Platform::UI::Image> m_image;
    Platform::Ref<TweenProgressBarLoopCircleOnScale> m_tweenScale;
    Platform::Ref<TweenProgressBarLoopCircleOnFade> m_tweenFade;

private:
    void SetAlpha(float alpha);
    void KillTweens();
    Platform::Tween m_scaleTween;
    Platform::Tween m_fadeTween;
    PLATFORM_FIELDS(TweenProgressBarLoopCircleOn, m_number, m_image, m_tweenScale, m_tweenFade)
};

// The number's shrink when its task has been answered (its own node).
class TweenProgressBarLoopNumberScaleOut final : public Sorvel::CacheableBehaviour {
public:
    Platform::Tween Play();

    float m_duration = 0.25f;
    Platform::Ease m_ease = Platform::Ease::InBack;

private:
    PLATFORM_FIELDS(TweenProgressBarLoopNumberScaleOut, m_duration, m_ease)
};

// The number's growth when its task comes up, after the previous number has shrunk (its own node).
class TweenProgressBarLoopNumberScaleIn final : public Sorvel::CacheableBehaviour {
public:
    Platform::Tween Play();

    float m_delay = 0.25f;
    float m_duration = 0.25f;
    Platform::Ease m_ease = Platform::Ease::OutBack;

private:
    PLATFORM_FIELDS(TweenProgressBarLoopNumberScaleIn, m_delay, m_duration, m_ease)
};

// The number picture of one task.
class TweenProgressBarLoopNumber final : public Sorvel::CacheableBehaviour {
public:
    void Play(int count);
    // Shown for 1 only, at full size.
    void PlayFirst();

    int m_number = 1;
    Platform::Ref<Platform::UI::Image> m_image;
    Platform::Ref<TweenProgressBarLoopNumberScaleOut> m_tweenScaleOut;
    Platform::Ref<TweenProgressBarLoopNumberScaleIn> m_tweenScaleIn;

private:
    void SetAlpha(float alpha);
    void KillTweens();
    Platform::Tween m_scaleOutTween;
    Platform::Tween m_scaleInTween;
    PLATFORM_FIELDS(TweenProgressBarLoopNumber, m_number, m_image, m_tweenScaleOut, m_tweenScaleIn)
};

// The progress bar after its entrance: five dots and five numbers showing the host's task.
class TweenProgressBarLoop final : public Sorvel::CacheableBehaviour {
public:
    // Hides the whole loop object.
    void Ready();
    // Shows the object with the first task's state.
    void Play();
    // The state for a task number; does not show a hidden object. Numbers above 5 leave the number
    // pictures as they were.
    void Play(int count);
    void Play(const TaskNumber& taskNumber);
    void Play1() { Play(1); }
    void Play2() { Play(2); }
    void Play3() { Play(3); }
    void Play4() { Play(4); }
    void Play5() { Play(5); }
    void Play6() { Play(6); }

    std::vector<Platform::Ref<TweenProgressBarLoopCircleOn>> m_tweenCircleOnArray;
    std::vector<Platform::Ref<TweenProgressBarLoopNumber>> m_tweenNumberArray;

private:
    PLATFORM_FIELDS(TweenProgressBarLoop, m_tweenCircleOnArray, m_tweenNumberArray)
};

}  // namespace MyProject
