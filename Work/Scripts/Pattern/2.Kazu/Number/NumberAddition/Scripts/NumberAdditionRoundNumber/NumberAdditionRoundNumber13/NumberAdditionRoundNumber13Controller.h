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

namespace NumberAdditionRoundNumber::NumberAdditionRoundNumber13 {

// Two formula screens of tens and ones, for the round-ten and the up-to-hundred works alike (the row's
// "picker" says which): "addend" (layout 13) reads left, and, ?, make, total with the missing group
// hidden, and the child taps the missing addend; "sum" (layout 24) reads left + right = ? with both
// groups shown, and the child taps the sum. Round tens draw every amount as pictures of ten; up to a
// hundred the left number is tens and ones and the right one ones. On the right answer the groups
// gather into one and are counted.
class NumberAdditionRoundNumber13Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<NumberButton*>& NumberButtons() const { return m_numberButtons; }

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button);
    Platform::Task<> ReadFormulaAsync(const Context& context);
    Platform::Task<> GatherAsync(const Context& context);
    Platform::Task<> CountAsync(const Context& context);

    // The formula; a template leaves out the labels its layout does not show (13: the right number,
    // 24: the total).
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_signText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<Platform::TextBase> m_totalNumberText;
    Platform::Ref<NumberButton> m_numberButtonSource;
    Platform::Ref<SpriteButtonWithNumberSimple> m_tenSpriteButtonSource;
    Platform::Ref<SpriteButtonWithNumberSimple> m_oneSpriteButtonSource;
    Platform::Ref<Platform::Node> m_leftTenSpriteButtonParent;
    Platform::Ref<Platform::Node> m_leftOneSpriteButtonParent;
    Platform::Ref<Platform::Node> m_rightSpriteButtonParent;
    Platform::Ref<Platform::Node> m_correctTenSpriteButtonParent;
    Platform::Ref<Platform::Node> m_correctOneSpriteButtonParent;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    int m_tenSpriteButtonColumn = 5;
    int m_oneSpriteButtonColumn = 10;
    glm::vec2 m_tenSpriteButtonLayoutSpacing{1.0f, 1.0f};
    glm::vec2 m_oneSpriteButtonLayoutSpacing{1.0f, 1.0f};
    float m_numberButtonLayoutSpacing = 2.25f;
    int m_numberButtonColumn = 1;
    int m_correctSpriteButtonColumn = 10;
    glm::vec2 m_correctTenSpriteButtonLayoutSpacing{1.0f, 1.0f};
    glm::vec2 m_correctOneSpriteButtonLayoutSpacing{1.0f, 1.0f};
    float m_correctTenSpriteButtonScale = 1;
    float m_correctOneSpriteButtonScale = 1;
    PLATFORM_FIELDS(NumberAdditionRoundNumber13Controller, m_leftNumberText, m_signText, m_rightNumberText, m_questionText, m_equalText,
                    m_totalNumberText, m_numberButtonSource, m_tenSpriteButtonSource, m_oneSpriteButtonSource, m_leftTenSpriteButtonParent,
                    m_leftOneSpriteButtonParent, m_rightSpriteButtonParent, m_correctTenSpriteButtonParent, m_correctOneSpriteButtonParent,
                    m_tweenSpriteCorrect, m_tenSpriteButtonColumn, m_oneSpriteButtonColumn, m_tenSpriteButtonLayoutSpacing,
                    m_oneSpriteButtonLayoutSpacing, m_numberButtonLayoutSpacing, m_numberButtonColumn, m_correctSpriteButtonColumn,
                    m_correctTenSpriteButtonLayoutSpacing, m_correctOneSpriteButtonLayoutSpacing, m_correctTenSpriteButtonScale,
                    m_correctOneSpriteButtonScale)

    std::vector<NumberButton*> m_numberButtons;
};

}  // namespace NumberAdditionRoundNumber::NumberAdditionRoundNumber13
}  // namespace MyProject
