#pragma once
#include <memory>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineSubtractLessThan.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkNumberSubtract1PatternMaster;
}  // namespace MyProject

namespace MyProject::NumberSubtractCore::NumberSubtractCore2 {

// Write the number that is right smaller than left, on a number line from minNumber to maxNumber; the
// right answer hops back from the left number to it. The kind of the rows that draw by
// NumberSubtractRowPicker on the line the row's "line" gives (NumberSubtractRowPicker::LineBounds); the title is the row's.
class NumberSubtractCore2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& patternMaster, int minNumber,
                                int maxNumber);
    // The child writes resultNumber; left and result must be labels of the line (InvalidOperationException).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, int leftNumber, int rightNumber, int resultNumber, int minNumber,
                                int maxNumber);

private:
    struct AnswerContext {
        int rightNumber = 0;
        int resultNumber = 0;
        IWorkMixScene* workMixScene = nullptr;
        bool slotHops = true;  // the written answer hops as it fills the slot, not only after the line
        bool formulaHops = false;  // the whole formula hops with the right answer, as the less-than screens' does
    };
    Platform::Task<> OnPlayCorrectAsync(std::shared_ptr<AnswerContext> context);

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<NumberLineSubtractLessThan> m_numberLine;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    PLATFORM_FIELDS(NumberSubtractCore2Controller, m_drawCharacterComponent, m_leftNumberText, m_rightNumberText, m_questionText, m_numberLine,
                    m_tweenSpriteCorrect)
};

}  // namespace MyProject::NumberSubtractCore::NumberSubtractCore2
