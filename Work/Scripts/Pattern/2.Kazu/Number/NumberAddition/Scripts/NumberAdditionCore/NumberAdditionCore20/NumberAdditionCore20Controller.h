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

namespace NumberAdditionCore::NumberAdditionCore20 {

// The total's pictures and its left part: the child taps the right part among number buttons, and
// the pictures split into the two parts.
// The kind of the rows that draw their problem by NumberAdditionRowPicker, with the right part and numbers
// near it ("choices" within_ten or up_to_twenty); the title is the row's.
class NumberAdditionCore20Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The choices the row offers for its task's problem, in the order of the buttons.
    static std::vector<int> ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem);
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster,
                                const std::vector<int>& choiceNumbers, NumberEffectSpeedType numberEffectSpeedType);

    const std::vector<NumberButton*>& NumberButtons() const { return m_numberButtons; }
    const std::vector<SpriteButtonWithNumberSimple*>& SpriteButtons() const { return m_spriteButtons; }

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button);

    Platform::Ref<Platform::TextBase> m_totalNumberText;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_andText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<NumberButton> m_numberButtonSource;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::Node> m_totalSpriteButtonParent;
    Platform::Ref<Platform::Node> m_leftSpriteButtonParent;
    Platform::Ref<Platform::Node> m_rightSpriteButtonParent;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    glm::vec2 m_spriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_spriteButtonColumn = 5;
    float m_numberButtonLayoutSpacing = 3.25f;
    int m_numberButtonColumn = 1;
    PLATFORM_FIELDS(NumberAdditionCore20Controller, m_totalNumberText, m_equalText, m_leftNumberText, m_andText, m_questionText, m_numberButtonSource,
                    m_spriteButtonSource, m_totalSpriteButtonParent, m_leftSpriteButtonParent, m_rightSpriteButtonParent, m_tweenSpriteCorrect,
                    m_spriteButtonLayoutSpacing, m_spriteButtonColumn, m_numberButtonLayoutSpacing, m_numberButtonColumn)

    std::vector<NumberButton*> m_numberButtons;
    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;
};

}  // namespace NumberAdditionCore::NumberAdditionCore20
}  // namespace MyProject
