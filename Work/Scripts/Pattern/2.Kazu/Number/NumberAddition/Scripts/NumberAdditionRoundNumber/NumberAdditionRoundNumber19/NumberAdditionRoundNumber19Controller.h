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
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

class WorkMixPatternSetupData;

namespace NumberAdditionRoundNumber::NumberAdditionRoundNumber19 {

// Into which two parts the total splits: its pictures stand together with the total and the first part
// shown, and the child taps the other part among three number buttons; then the pictures part and each
// part is counted. Round tens (layout 19) draw pictures of ten in rows of ten, the total's number just
// left of the first, the buttons standing in the template; up to a hundred (layout 20) the total is tens
// and ones under total = first と ?, the buttons cloned.
class NumberAdditionRoundNumber19Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    std::vector<NumberButton*> NumberButtons() const;

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button);
    Platform::Task<> SplitRoundTensAsync(const Context& context);
    Platform::Task<> SplitTensAndOnesAsync(const Context& context);

    Platform::Ref<Platform::TextBase> m_totalNumberText;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_andText;
    // The answer box of the other part.
    Platform::Ref<Platform::TextBase> m_questionText;
    // Round tens: the three buttons of the template.
    std::vector<Platform::Ref<NumberButton>> m_numberButtons;
    // Up to a hundred: the template of the cloned buttons.
    Platform::Ref<NumberButton> m_numberButtonSource;
    Platform::Ref<SpriteButtonWithNumberSimple> m_tenSpriteButtonSource;
    Platform::Ref<SpriteButtonWithNumberSimple> m_oneSpriteButtonSource;
    Platform::Ref<Platform::Node> m_totalTenSpriteButtonParent;
    Platform::Ref<Platform::Node> m_totalOneSpriteButtonParent;
    Platform::Ref<Platform::Node> m_leftTenSpriteButtonParent;
    Platform::Ref<Platform::Node> m_leftOneSpriteButtonParent;
    Platform::Ref<Platform::Node> m_rightOneSpriteButtonParent;
    // Round tens: where the second part's pictures of ten gather.
    Platform::Ref<Platform::Node> m_rightTenSpriteButtonParent;
    Platform::Ref<TweenFadeInOneShot> m_correctFade;
    Platform::Ref<Platform::Node> m_messageTextParent;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    int m_tenSpriteButtonColumn = 5;
    int m_oneSpriteButtonColumn = 10;
    glm::vec2 m_tenSpriteButtonLayoutSpacing{1.0f, 1.0f};
    glm::vec2 m_oneSpriteButtonLayoutSpacing{1.0f, 1.0f};
    float m_numberButtonLayoutSpacing = 3.25f;
    int m_numberButtonColumn = 1;
    int m_correctLeftTenSpriteButtonColumn = 5;
    int m_correctLeftOneSpriteButtonColumn = 5;
    int m_correctRightSpriteButtonColumn = 3;
    glm::vec2 m_correctLeftTenSpriteButtonLayoutSpacing{1.0f, 1.0f};
    glm::vec2 m_correctLeftOneSpriteButtonLayoutSpacing{1.0f, 1.0f};
    glm::vec2 m_correctRightSpriteButtonLayoutSpacing{1.0f, 1.0f};
    float m_totalTextOffsetX = 1.0f;
    float m_messageTextMoveEndValue = 0.0f;
    PLATFORM_FIELDS(NumberAdditionRoundNumber19Controller, m_totalNumberText, m_equalText, m_leftNumberText, m_andText, m_questionText, m_numberButtons,
                    m_numberButtonSource, m_tenSpriteButtonSource, m_oneSpriteButtonSource, m_totalTenSpriteButtonParent, m_totalOneSpriteButtonParent,
                    m_leftTenSpriteButtonParent, m_leftOneSpriteButtonParent, m_rightOneSpriteButtonParent, m_rightTenSpriteButtonParent,
                    m_correctFade, m_messageTextParent, m_tweenSpriteCorrect, m_tenSpriteButtonColumn, m_oneSpriteButtonColumn,
                    m_tenSpriteButtonLayoutSpacing, m_oneSpriteButtonLayoutSpacing, m_numberButtonLayoutSpacing, m_numberButtonColumn,
                    m_correctLeftTenSpriteButtonColumn, m_correctLeftOneSpriteButtonColumn, m_correctRightSpriteButtonColumn,
                    m_correctLeftTenSpriteButtonLayoutSpacing, m_correctLeftOneSpriteButtonLayoutSpacing, m_correctRightSpriteButtonLayoutSpacing,
                    m_totalTextOffsetX, m_messageTextMoveEndValue)

    std::vector<NumberButton*> m_shownButtons;
    std::vector<SpriteButtonWithNumberSimple*> m_tenSpriteButtons;
    std::vector<SpriteButtonWithNumberSimple*> m_oneSpriteButtons;
};

}  // namespace NumberAdditionRoundNumber::NumberAdditionRoundNumber19
}  // namespace MyProject
