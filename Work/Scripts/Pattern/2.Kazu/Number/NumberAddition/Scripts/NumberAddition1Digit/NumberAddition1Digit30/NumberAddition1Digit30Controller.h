#pragma once
#include <memory>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineAddition1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;
}  // namespace MyProject

namespace MyProject::NumberAddition1Digit::NumberAddition1Digit30 {

// A screen of its own for sums up to 10: the number that is the right number more than the left one,
// on a number line; the child writes it, and the right answer hops along the line to it. As a kind it
// draws its problem through the row's picker and starts its line at the row's "start_number".
class NumberAddition1Digit30Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // startNumber is the line's first label, at most the left number.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster, int startNumber);

private:
    struct AnswerContext {
        int totalNumber = 0;
        int correctNumber = 0;
        IWorkMixScene* workMixScene = nullptr;
    };
    Platform::Task<> OnPlayCorrectAsync(std::shared_ptr<AnswerContext> context);

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<NumberLineAddition1> m_numberLine;
    PLATFORM_FIELDS(NumberAddition1Digit30Controller, m_drawCharacterComponent, m_leftNumberText, m_rightNumberText, m_questionText, m_tweenSpriteCorrect,
                    m_numberLine)
};

}  // namespace MyProject::NumberAddition1Digit::NumberAddition1Digit30
