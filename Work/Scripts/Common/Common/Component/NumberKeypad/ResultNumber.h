#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

// One digit of the answer boxes in the problem.
class ResultNumberUnit final : public Sorvel::CacheableBehaviour {
public:
    void Setup();
    void Play(int number);
    Platform::Text* NumberText() const { return m_numberText.Get(); }

private:
    Platform::Ref<Platform::Text> m_numberText;
    Platform::Ref<TweenScaleOneShot0To1> m_tweenScaleOneShot2;
    PLATFORM_FIELDS(ResultNumberUnit, m_numberText, m_tweenScaleOneShot2)
};

// Repeats the typed digits in the problem's answer boxes, one unit per digit of the right number.
class ResultNumber final : public Sorvel::CacheableBehaviour {
public:
    void Setup(int correctNumber);
    // Shows the last typed digit in the unit of its place.
    void Play(const std::vector<int>& numbers);
    void Clear();
    const std::vector<Platform::Ref<ResultNumberUnit>>& Units() const { return m_resultNumberUnits; }
    // The boxes' own right/wrong feedback; the work controller plays it.
    TweenSpriteCorrect* FeedbackTween() const { return m_tweenSpriteCorrect.Get(); }

private:
    Platform::Ref<ResultNumberUnit> m_resultNumberUnitSource;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    float m_layoutSpacing = 0.9375f;
    std::vector<Platform::Ref<ResultNumberUnit>> m_resultNumberUnits;
    PLATFORM_FIELDS(ResultNumber, m_resultNumberUnitSource, m_tweenSpriteCorrect, m_layoutSpacing)
};

}  // namespace MyProject
