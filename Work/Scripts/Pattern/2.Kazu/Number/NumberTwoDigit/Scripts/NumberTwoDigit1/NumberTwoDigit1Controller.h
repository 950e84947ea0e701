#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/ResultNumber.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/TweenJumpSetting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTwoDigit/Scripts/Common/NumberTwoDigitProblem.h"

namespace MyProject::NumberTwoDigit::NumberTwoDigit1 {

// Red dots for the tens and blue dots for the ones: the child types the number they make. A wrong
// number is a miss and empties the keypad; the right one counts the red dots in tens, then the blue
// dots in ones.
class NumberTwoDigit1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    static constexpr DigitRule DIGIT_RULE = DigitRule::Keypad;

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int number);

    Platform::Ref<Platform::SpriteRenderer> m_tensPlaceCircle;
    Platform::Ref<Platform::SpriteRenderer> m_onesPlaceCircle;
    Platform::Ref<NumberKeypad> m_numberKeypad;
    Platform::Ref<ResultNumber> m_resultNumber;
    TweenJumpSetting m_tweenJumpSetting;
    float m_tensPlaceLayoutSpacing = 1.0f;
    float m_onesPlaceLayoutSpacing = 1.0f;
    int m_placeColumn = 5;
    PLATFORM_FIELDS(NumberTwoDigit1Controller, m_tensPlaceCircle, m_onesPlaceCircle, m_numberKeypad, m_resultNumber, m_tweenJumpSetting,
                    m_tensPlaceLayoutSpacing, m_onesPlaceLayoutSpacing, m_placeColumn)
};

}  // namespace MyProject::NumberTwoDigit::NumberTwoDigit1
