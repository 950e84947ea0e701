/*
 * Holds the numbers, curves and sound choices of the stage map's animations in one component that
 * offers getters and no setters. The one-shot button tweens keep a reference to it and read their
 * values when a play starts, so a changed value shows from the next play and not in one already
 * running. Where a tween runs out and back, the duration here is that of one leg, not of the whole
 * motion.
 */
#pragma once
#include "Base/Scripts/Master/SeMaster/SeType.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Ease.h"

namespace MyProject::ThemeWorkStageSelect {

// Durations, eases, end values and sounds of a stage button's reveal and of the clear effects, set once
// on the map and read by every piece that animates.
class TweenClearEffectSetting final : public Sorvel::CacheableBehaviour {
public:
    float Delay() const { return m_delay; }
    float LineDuration() const { return m_lineDuration; }
    Platform::Ease LineEase() const { return m_lineEase; }
    float ScrollDuration() const { return m_scrollDuration; }
    Platform::Ease ScrollEase() const { return m_scrollEase; }
    float StageButtonDelay() const { return m_stageButtonDelay; }
    float CircleFadeInDuration() const { return m_circleFadeInDuration; }
    Platform::Ease CircleFadeInEase() const { return m_circleFadeInEase; }
    float CircleScaleEndValue() const { return m_circleScaleEndValue; }
    float CircleScaleDuration() const { return m_circleScaleDuration; }
    Platform::Ease CircleScaleEase() const { return m_circleScaleEase; }
    float NumberScaleEndValue() const { return m_numberScaleEndValue; }
    float NumberScaleDuration() const { return m_numberScaleDuration; }
    Platform::Ease NumberScaleEase() const { return m_numberScaleEase; }
    float WhiteCircleFadeEndValue() const { return m_whiteCircleFadeEndValue; }
    float WhiteCircleFadeDuration() const { return m_whiteCircleFadeDuration; }
    Platform::Ease WhiteCircleFadeEase() const { return m_whiteCircleFadeEase; }
    float WhiteCircleScaleEndValue() const { return m_whiteCircleScaleEndValue; }
    float WhiteCircleScaleDuration() const { return m_whiteCircleScaleDuration; }
    Platform::Ease WhiteCircleScaleEase() const { return m_whiteCircleScaleEase; }
    float BalloonScaleEndValue() const { return m_balloonScaleEndValue; }
    float BalloonScaleDuration() const { return m_balloonScaleDuration; }
    Platform::Ease BalloonScaleEase() const { return m_balloonScaleEase; }
    float BalloonMoveEndValue() const { return m_balloonMoveEndValue; }
    float BalloonMoveDuration() const { return m_balloonMoveDuration; }
    Platform::Ease BalloonMoveEase() const { return m_balloonMoveEase; }
    float StageButtonBackFromWorkSceneDelay() const { return m_stageButtonBackFromWorkSceneDelay; }
    float StageButtonBackFromWorkSceneDuration() const { return m_stageButtonBackFromWorkSceneDuration; }
    Platform::Ease StageButtonBackFromWorkSceneEase() const { return m_stageButtonBackFromWorkSceneEase; }
    SeType LineSe() const { return m_lineSe; }
    SeType ButtonSe() const { return m_buttonSe; }

    void PlayLineAudioClip() const;
    void PlayButtonAudioClip() const;

private:
    float m_delay = 0.3f;
    float m_lineDuration = 0.6f;
    Platform::Ease m_lineEase = Platform::Ease::Linear;
    float m_scrollDuration = 0.8f;
    Platform::Ease m_scrollEase = Platform::Ease::OutCubic;
    float m_stageButtonDelay = 0.6f;
    // A single leg, unlike the pulse durations below: alpha goes from 0 to 1 in 0.2 s and stays
    // there.
    float m_circleFadeInDuration = 0.2f;
    Platform::Ease m_circleFadeInEase = Platform::Ease::OutCubic;
    // The peak of the pulse, not the size it settles at: the circle goes from 1 to 1.2 and back to
    // 1.
    float m_circleScaleEndValue = 1.2f;
    // One leg of two, so 0.15 makes a pulse of 0.3 s.
    float m_circleScaleDuration = 0.15f;
    Platform::Ease m_circleScaleEase = Platform::Ease::OutCubic;
    float m_numberScaleEndValue = 1.3f;
    // Also one leg of two: the number reaches 1.3 after 0.15 s and is back at 1 after 0.3 s.
    float m_numberScaleDuration = 0.15f;
    Platform::Ease m_numberScaleEase = Platform::Ease::OutCubic;
    // The brightest alpha of the flash, which starts from 0 and returns to 0.
    float m_whiteCircleFadeEndValue = 0.8f;
    // One leg of two. Both legs take 0.4 s, as long as the scale below, so the flash is gone just
    // as its growth ends; change the two durations together to keep that.
    float m_whiteCircleFadeDuration = 0.2f;
    Platform::Ease m_whiteCircleFadeEase = Platform::Ease::OutCubic;
    // The growth has no way back: the flash stays at this scale, unseen at alpha 0, until it is
    // made ready or played again.
    float m_whiteCircleScaleEndValue = 1.5f;
    float m_whiteCircleScaleDuration = 0.4f;
    Platform::Ease m_whiteCircleScaleEase = Platform::Ease::OutCubic;
    // The balloon stays at this scale after its reveal, so a value other than 1 leaves it resized.
    float m_balloonScaleEndValue = 1.0f;
    float m_balloonScaleDuration = 0.4f;
    // OutBack runs past the end value before it settles, so the balloon is briefly larger than its
    // final size.
    Platform::Ease m_balloonScaleEase = Platform::Ease::OutBack;
    // An offset from where the balloon stands, not a position: from y 10 it hops to 34 and returns
    // to 10.
    float m_balloonMoveEndValue = 24.0f;
    // One leg of two; up and down take 0.4 s, the same as the balloon's growth.
    float m_balloonMoveDuration = 0.2f;
    Platform::Ease m_balloonMoveEase = Platform::Ease::OutCubic;
    // The button is held at scale 0 for this time before its 0.3 s pop, so it reaches full size
    // after 0.5 s.
    float m_stageButtonBackFromWorkSceneDelay = 0.2f;
    float m_stageButtonBackFromWorkSceneDuration = 0.3f;
    Platform::Ease m_stageButtonBackFromWorkSceneEase = Platform::Ease::OutBack;
    SeType m_lineSe = SeType::STAR_APPEAR;
    SeType m_buttonSe = SeType::POCO;

public:
    // All the data members above are on this list, and their initialisers are the values a new
    // component starts with.
    PLATFORM_FIELDS(TweenClearEffectSetting, m_delay, m_lineDuration, m_lineEase, m_scrollDuration, m_scrollEase, m_stageButtonDelay,
                    m_circleFadeInDuration, m_circleFadeInEase, m_circleScaleEndValue, m_circleScaleDuration, m_circleScaleEase,
                    m_numberScaleEndValue, m_numberScaleDuration, m_numberScaleEase, m_whiteCircleFadeEndValue, m_whiteCircleFadeDuration,
                    m_whiteCircleFadeEase, m_whiteCircleScaleEndValue, m_whiteCircleScaleDuration, m_whiteCircleScaleEase, m_balloonScaleEndValue,
                    m_balloonScaleDuration, m_balloonScaleEase, m_balloonMoveEndValue, m_balloonMoveDuration, m_balloonMoveEase,
                    m_stageButtonBackFromWorkSceneDelay, m_stageButtonBackFromWorkSceneDuration, m_stageButtonBackFromWorkSceneEase, m_lineSe,
                    m_buttonSe)
};

}  // namespace MyProject::ThemeWorkStageSelect
