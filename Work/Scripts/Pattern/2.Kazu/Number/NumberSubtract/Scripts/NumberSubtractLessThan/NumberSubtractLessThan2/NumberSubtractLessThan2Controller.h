#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractLineButtons.h"

namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan2 {

// The number R smaller than L on the line from 1 to 9: the child taps one of three number buttons, and
// the right answer hops back from L to it.
class NumberSubtractLessThan2Controller final : public NumberSubtractLineButtons::Screen, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    PLATFORM_FIELDS_BASE(NumberSubtractLessThan2Controller, NumberSubtractLineButtons::Screen, m_tweenSpriteCorrect)
};

}  // namespace MyProject::NumberSubtractLessThan::NumberSubtractLessThan2
