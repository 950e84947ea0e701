#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkRow;
class WorkNumberAddition1PatternMaster;
enum class NumberEffectSpeedType : int;

namespace NumberAdditionCore::NumberAdditionCore24 {

// A formula over its two picture groups, with the number the row "asks" missing: "sum" (layout 24, left +
// right = ?) shows both groups and the child taps the total; "addend" (layout 13, left と ? で total) hides
// the right group until the child taps the missing addend. The core of the kinds NumberAdditionCore13 and
// 24, whose rows draw their problem by NumberAdditionRowPicker: the buttons offer the asked number and two
// more below the row's "choices_below"; the title is the row's (the addend's shows the total).
class NumberAdditionCore24Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The choices the row offers for its task's problem, in the order of the buttons.
    static std::vector<int> ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem);
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster,
                                const std::vector<int>& choiceNumbers, NumberEffectSpeedType numberEffectSpeedType);

    const std::vector<NumberButton*>& NumberButtons() const { return m_numberButtons; }
    const std::vector<SpriteButtonWithNumberSimple*>& LeftSpriteButtons() const { return m_leftSpriteButtons; }
    const std::vector<SpriteButtonWithNumberSimple*>& RightSpriteButtons() const { return m_rightSpriteButtons; }

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button);
    Platform::Task<> ReadFormulaAsync(const Context& context);

    Platform::Ref<Platform::TextBase> m_leftNumberText;
    // The formula's labels: the asked one shows ？ until it is found.
    Platform::Ref<Platform::TextBase> m_signText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<Platform::TextBase> m_totalNumberText;
    Platform::Ref<NumberButton> m_numberButtonSource;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::Node> m_leftSpriteButtonParent;
    Platform::Ref<Platform::Node> m_rightSpriteButtonParent;
    Platform::Ref<Platform::Node> m_totalSpriteButtonParent;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    glm::vec2 m_spriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_spriteButtonColumn = 5;
    float m_numberButtonLayoutSpacing = 3.25f;
    int m_numberButtonColumn = 1;
    glm::vec2 m_correctSpriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_correctSpriteButtonColumn = 5;
    float m_correctSpriteButtonScale = 1;
    PLATFORM_FIELDS(NumberAdditionCore24Controller, m_leftNumberText, m_signText, m_rightNumberText, m_equalText, m_totalNumberText, m_numberButtonSource,
                    m_spriteButtonSource, m_leftSpriteButtonParent, m_rightSpriteButtonParent, m_totalSpriteButtonParent, m_tweenSpriteCorrect,
                    m_spriteButtonLayoutSpacing, m_spriteButtonColumn, m_numberButtonLayoutSpacing, m_numberButtonColumn,
                    m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonColumn, m_correctSpriteButtonScale)

    std::vector<NumberButton*> m_numberButtons;
    std::vector<SpriteButtonWithNumberSimple*> m_leftSpriteButtons;
    std::vector<SpriteButtonWithNumberSimple*> m_rightSpriteButtons;
};

}  // namespace NumberAdditionCore::NumberAdditionCore24
}  // namespace MyProject
