#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"

namespace MyProject {

// One digit place of the keypad's entry: the typed digit, the dash of an empty place, or the
// right digit shown as a hint after a miss.
class NumberKeypadNumberText final : public Sorvel::CacheableBehaviour {
public:
    static constexpr int EMPTY = -1;

    // number EMPTY: an empty place, showing the hint digit when isHint, else the dash.
    void Setup(int number, bool isHint, int hintNumber);
    void PlayScale();

    Platform::Text* NumberText() const { return m_numberText.Get(); }
    Platform::Text* HyphenText() const { return m_hyphenText.Get(); }
    Platform::Text* HintText() const { return m_hintText.Get(); }

private:
    Platform::Ref<Platform::Text> m_numberText;
    Platform::Ref<Platform::Text> m_hyphenText;
    Platform::Ref<Platform::Text> m_hintText;
    Platform::Ref<TweenScaleOneShot0To1> m_tweenScaleOneShot;
    PLATFORM_FIELDS(NumberKeypadNumberText, m_numberText, m_hyphenText, m_hintText, m_tweenScaleOneShot)
};

}  // namespace MyProject
