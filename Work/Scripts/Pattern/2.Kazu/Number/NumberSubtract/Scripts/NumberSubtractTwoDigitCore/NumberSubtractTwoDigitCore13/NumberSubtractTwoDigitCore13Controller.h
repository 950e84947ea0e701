#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineSubtractSmall.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject {
class WorkNumberSubtract1PatternMaster;
}

namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore13 {

// How much smaller right is than left, both marked on a number line from minNumber to maxNumber, the
// answer written by hand: the canvas takes the writing (a neighbouring digit only clears the sheet), and
// the accepted one fills the slot and hops back from left to right before the canvas reports. The kind
// entry draws the problem by the row's picker and the line from the row's bounds.
class NumberSubtractTwoDigitCore13Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Left and right must be on the line (InvalidOperationException naming the work).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& patternMaster, int minNumber,
                                int maxNumber);

private:
    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<NumberLineSubtractSmall> m_numberLine;
    PLATFORM_FIELDS(NumberSubtractTwoDigitCore13Controller, m_drawCharacterComponent, m_rightNumberText, m_leftNumberText, m_questionText,
                    m_numberLine)
};

}  // namespace MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore13
