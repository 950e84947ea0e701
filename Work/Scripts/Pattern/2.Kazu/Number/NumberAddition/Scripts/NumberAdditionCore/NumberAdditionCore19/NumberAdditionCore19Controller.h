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
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkRow;
class WorkNumberAddition1PatternMaster;
enum class NumberEffectSpeedType : int;

namespace NumberAdditionCore::NumberAdditionCore19 {

// The total's pictures in rows of ten and its left part: the child taps the right part on the
// buttons of the template, and the two parts move apart under the message.
// The kind of the rows that draw their problem by NumberAdditionRowPicker, with the right part and numbers
// near it ("choices" within_ten or up_to_twenty); the title is the row's.
class NumberAdditionCore19Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The choices the row offers for its task's problem, in the order of the buttons.
    static std::vector<int> ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem);
    // One choice per button at most; buttons without a choice are hidden. More choices than buttons
    // is an ArgumentException.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster,
                                const std::vector<int>& choiceNumbers, NumberEffectSpeedType numberEffectSpeedType);

    std::vector<NumberButton*> NumberButtons() const;
    const std::vector<SpriteButtonWithNumberSimple*>& SpriteButtons() const { return m_spriteButtons; }

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button);

    std::vector<Platform::Ref<NumberButton>> m_numberButtons;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::Node> m_spriteButtonParent;
    Platform::Ref<Platform::TextBase> m_totalNumberText;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_andText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::Node> m_leftCorrectSpriteButtonParent;
    Platform::Ref<Platform::Node> m_rightCorrectSpriteButtonParent;
    // Every fade-in on its node and below plays on the right answer.
    Platform::Ref<TweenFadeInOneShot> m_correctFade;
    Platform::Ref<Platform::Node> m_messageTextParent;
    glm::vec2 m_spriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_spriteButtonColumn = 5;
    float m_totalTextOffsetX = 1.0f;
    float m_messageTextMoveEndValue = 0.0f;
    PLATFORM_FIELDS(NumberAdditionCore19Controller, m_numberButtons, m_spriteButtonSource, m_spriteButtonParent, m_totalNumberText, m_leftNumberText,
                    m_andText, m_rightNumberText, m_leftCorrectSpriteButtonParent, m_rightCorrectSpriteButtonParent, m_correctFade,
                    m_messageTextParent, m_spriteButtonLayoutSpacing, m_spriteButtonColumn, m_totalTextOffsetX, m_messageTextMoveEndValue)

    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;
};

}  // namespace NumberAdditionCore::NumberAdditionCore19
}  // namespace MyProject
