/*
 * Declares a formula exercise with choice buttons and the state it keeps between setup and answer.
 * Setup can start from the setup data alone or from a given row, and either way the round's data
 * goes into a Context shared with the tap handlers. AnswerAsync uses that Context together with
 * the text references held by the component. Layout values have defaults here and are listed for
 * serialization with the references.
 */
#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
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
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToHundred/Common/NumberSubtractTensAndOnes.h"

namespace MyProject {
// Used in this header by pointer or reference alone, so a declaration is enough; the .cpp includes
// the full definitions.
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkNumberSubtract1PatternMaster;
}  // namespace MyProject

namespace MyProject::NumberSubtractUpToHundred::NumberSubtractUpToHundred7 {

// The formula L − R = □ over the minuend in tens and ones pictures, with three answer buttons; after the
// right one the formula is read, R ones are taken away and the tens and the ones left are counted.
class NumberSubtractUpToHundred7Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& problem);

    // Empty until setup has passed its wait for the pictures, because the buttons are made after
    // it. The pointers do not own the buttons.
    const std::vector<NumberButton*>& NumberButtons() const { return m_numberButtons; }

private:
    // Made anew by each setup. choiceNumbers runs parallel to the buttons: entry i is the number
    // that button i stands for.
    struct Context {
        IWorkMixScene* scene = nullptr;
        TensAndOnes::Problem problem;
        std::vector<int> choiceNumbers;
        TensAndOnes::Groups groups;
    };
    // Runs once per tap, right or wrong; index is looked up in choiceNumbers, and the value found
    // there is judged against the result.
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button);

    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_minusText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<NumberButton> m_numberButtonSource;
    Platform::Ref<SpriteButtonWithNumberSimple> m_tenSpriteButtonSource;
    Platform::Ref<SpriteButtonWithNumberSimple> m_oneSpriteButtonSource;
    Platform::Ref<Platform::Node> m_leftTenSpriteButtonParent;
    Platform::Ref<Platform::Node> m_leftOneSpriteButtonParent;
    // Plays the first feedback on a right answer, while the question text's own effect waits for
    // the end of the count.
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    glm::vec2 m_tenSpriteButtonLayoutSpacing{1.0f, 1.0f};
    glm::vec2 m_oneSpriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_tenSpriteButtonColumn = 1;
    // Nine columns take the largest ones digit, 9, in a single row; with one column the tens go
    // below each other.
    int m_oneSpriteButtonColumn = 9;
    float m_numberButtonLayoutSpacing = 2.6f;
    // As many columns as there are answer buttons, so the three of them fit in one row.
    int m_numberButtonColumn = 3;
    // m_numberButtons is left out because setup fills it at run time. A new serialized member
    // needs an entry here too.
    PLATFORM_FIELDS(NumberSubtractUpToHundred7Controller, m_leftNumberText, m_minusText, m_rightNumberText, m_equalText, m_questionText, m_numberButtonSource,
                    m_tenSpriteButtonSource, m_oneSpriteButtonSource, m_leftTenSpriteButtonParent, m_leftOneSpriteButtonParent, m_tweenSpriteCorrect,
                    m_tenSpriteButtonLayoutSpacing, m_oneSpriteButtonLayoutSpacing, m_tenSpriteButtonColumn, m_oneSpriteButtonColumn,
                    m_numberButtonLayoutSpacing, m_numberButtonColumn)

    std::vector<NumberButton*> m_numberButtons;
};

}  // namespace MyProject::NumberSubtractUpToHundred::NumberSubtractUpToHundred7
