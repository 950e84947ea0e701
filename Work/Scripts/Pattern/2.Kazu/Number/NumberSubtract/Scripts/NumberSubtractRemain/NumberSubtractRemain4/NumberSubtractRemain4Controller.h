/*
 * Declares the component behind the button-tapping subtraction: SetupAsync fills the texts,
 * pictures and buttons from the serialized references, CreateChoiceNumbers supplies the numbers to
 * tap, and each tap arrives in AnswerAsync.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {
// A declaration is enough here, because the row is only passed by reference.
class WorkRow;
}

namespace MyProject::NumberSubtractRemain::NumberSubtractRemain4 {

// Some pictures are taken from a group: the child taps how many remain among three number buttons, and
// the taking away is played out after the right answer.
class NumberSubtractRemain4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The task is ready for taps when the returned task completes; answers arrive later through
    // the buttons.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // 0, 1, 2 for a result of 0; 1, 2, 3 for 1 or 2; otherwise the row's choices around the result
    // (NumberSubtractRowPicker::ChoiceNumbers). Shuffled.
    static std::vector<int> CreateChoiceNumbers(const WorkRow& row, int correctNumber);

private:
    // Defined in the source file, which keeps the problem and picture-group types out of this
    // header.
    struct Context;
    // index is the button's position and not its number; the number is looked up in the context.
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button);

    // This text and the three after it form the sentence read aloud in the explanation, in the
    // order in which they are declared.
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_karaText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_torutoText;
    // Shows the result once it has been tapped, and reacts to wrong taps before that. It must be
    // assigned, as it is used without a check.
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<Platform::TextBase> m_remainText;
    Platform::Ref<NumberButton> m_numberButtonSource;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    // The two parents take the group that is counted and the pictures to be taken; both are laid
    // out with the same column count and spacing.
    Platform::Ref<Platform::Node> m_leftSpriteButtonParent;
    Platform::Ref<Platform::Node> m_rightSpriteButtonParent;
    // May be left empty; the answer then plays without it.
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    glm::vec2 m_spriteButtonLayoutSpacing{1.2f, 1.2f};
    int m_spriteButtonColumn = 5;
    float m_numberButtonLayoutSpacing = 3.25f;
    int m_numberButtonColumn = 1;
    // Names the fields to be serialized, so a new one has to be added here as well as above.
    PLATFORM_FIELDS(NumberSubtractRemain4Controller, m_leftNumberText, m_karaText, m_rightNumberText, m_torutoText, m_questionText, m_remainText,
                    m_numberButtonSource, m_spriteButtonSource, m_leftSpriteButtonParent, m_rightSpriteButtonParent, m_tweenSpriteCorrect,
                    m_spriteButtonLayoutSpacing, m_spriteButtonColumn, m_numberButtonLayoutSpacing, m_numberButtonColumn)
};

}  // namespace MyProject::NumberSubtractRemain::NumberSubtractRemain4
