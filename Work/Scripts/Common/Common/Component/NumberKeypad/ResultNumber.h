#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"
#include "Platform/Tween/Ease.h"

namespace MyProject {

// One digit of the answer boxes in the problem.
class ResultNumberUnit final : public Sorvel::CacheableBehaviour {
public:
    void Setup();
    void Play(int number);
    Platform::Text* NumberText() const { return m_numberText.Get(); }

private:
    Platform::Ref<Platform::Text> m_numberText;
    float m_scaleDuration = 0.2f;
    Platform::Ease m_scaleEase = Platform::Ease::OutBack;
    PLATFORM_FIELDS(ResultNumberUnit, m_numberText, m_scaleDuration, m_scaleEase)
};

// Repeats the typed digits in the problem's answer boxes, one unit per digit of the right number.
class ResultNumber final : public Sorvel::CacheableBehaviour {
public:
    void Setup(int correctNumber);
    // Shows the last typed digit in the unit of its place.
    void Play(const std::vector<int>& numbers);
    void Clear();
    const std::vector<Platform::Ref<ResultNumberUnit>>& Units() const { return m_resultNumberUnits; }

private:
    Platform::Ref<ResultNumberUnit> m_resultNumberUnitSource;
    float m_layoutSpacing = 0.9375f;
    std::vector<Platform::Ref<ResultNumberUnit>> m_resultNumberUnits;
    PLATFORM_FIELDS(ResultNumber, m_resultNumberUnitSource, m_layoutSpacing)
};

}  // namespace MyProject
