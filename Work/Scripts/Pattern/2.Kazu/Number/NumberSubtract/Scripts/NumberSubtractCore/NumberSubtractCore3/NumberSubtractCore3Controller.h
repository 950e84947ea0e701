#pragma once
#include <memory>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineSubtractSmall.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkNumberSubtract1PatternMaster;
}  // namespace MyProject

namespace MyProject::NumberSubtractCore::NumberSubtractCore3 {

// How much smaller right is than left, on a number line from 1 to 9; the child writes the difference,
// and the right answer hops back from the left number to the right one.
class NumberSubtractCore3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The problem drawn by NumberSubtractRowPicker; the title is the row's.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& patternMaster);
    // The child writes resultNumber; left and right must lie from 1 to 9 (InvalidOperationException).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, int leftNumber, int rightNumber, int resultNumber);

    static constexpr int kMinNumber = 1;
    static constexpr int kMaxNumber = 9;

private:
    struct AnswerContext {
        int resultNumber = 0;
        IWorkMixScene* workMixScene = nullptr;
    };
    Platform::Task<> OnPlayCorrectAsync(std::shared_ptr<AnswerContext> context);

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_questionText;
    std::vector<Platform::Ref<TweenSpriteCorrect>> m_tweenSpriteCorrects;
    Platform::Ref<NumberLineSubtractSmall> m_numberLine;
    PLATFORM_FIELDS(NumberSubtractCore3Controller, m_drawCharacterComponent, m_rightNumberText, m_leftNumberText, m_questionText, m_tweenSpriteCorrects,
                    m_numberLine)
};

}  // namespace MyProject::NumberSubtractCore::NumberSubtractCore3
