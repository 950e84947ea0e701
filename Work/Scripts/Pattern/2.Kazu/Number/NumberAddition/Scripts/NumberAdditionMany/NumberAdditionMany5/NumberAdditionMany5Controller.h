#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineAddition2.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject {
class IWorkMixScene;
class WorkNumberAddition1PatternMaster;
}  // namespace MyProject

namespace MyProject::NumberAdditionMany::NumberAdditionMany5 {

// Whether the canvas can take the answer: one digit, and the total on the line of ten from 1.
bool WritesOneDigit(const WorkNumberAddition1PatternMaster& problem);

// How many more, on a number line from 1: the child writes how many the total is more than the left
// number, and the right answer hops along the line from the left number to the total. The kind of its
// own row: the problem from its tables (NumberAdditionManyPicks), the title naming both numbers.
class NumberAdditionMany5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    struct Context {
        int correctNumber = 0;
        IWorkMixScene* scene = nullptr;
    };
    Platform::Task<> OnPlayCorrectAsync(std::shared_ptr<Context> context);

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<Platform::TextBase> m_totalNumberText;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_questionText;
    std::vector<Platform::Ref<TweenSpriteCorrect>> m_tweenSpriteCorrects;
    Platform::Ref<NumberLineAddition2> m_numberLine;
    PLATFORM_FIELDS(NumberAdditionMany5Controller, m_drawCharacterComponent, m_totalNumberText, m_leftNumberText, m_questionText,
                    m_tweenSpriteCorrects, m_numberLine)
};

}  // namespace MyProject::NumberAdditionMany::NumberAdditionMany5
