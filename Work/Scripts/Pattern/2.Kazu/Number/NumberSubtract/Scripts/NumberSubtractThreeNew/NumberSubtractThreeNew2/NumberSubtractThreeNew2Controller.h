/*
 * Declares the subtraction screen answered by tapping one of several number buttons. Setup fills a
 * Context and the button list, and AnswerAsync later finds the tapped number in that Context by
 * its index. The pictures have two layouts, one for the question and one they gather into after a
 * right answer, each with its own parent, spacing and column count.
 */
#pragma once
#include <array>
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
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractThreeNew/Common/NumberSubtractThreeNewScreen.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::NumberSubtractThreeNew::NumberSubtractThreeNew2 {

// The formula first − second − third = ? over pictures of the first number; the result is tapped among
// three number buttons. On the right one the pictures move into the answer layout while the formula is
// read, then the taking away is played out on them and the rest counted.
class NumberSubtractThreeNew2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // How many numbers setup asks ChoiceNumbers for, the right result among them.
    static constexpr int CHOICE_COUNT = 3;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const Problem& problem);

    // Empty until setup has made the buttons near its end. The reference is to the member itself,
    // so a later setup changes what the caller sees.
    const std::vector<NumberButton*>& NumberButtons() const { return m_numberButtons; }

private:
    // Data of one task, shared by the button handlers and a running answer. The scene pointer is
    // not owned and is null until setup sets it.
    struct Context {
        IWorkMixScene* scene = nullptr;
        int correctNumber = 0;
        std::array<int, 3> terms{};
        // Runs parallel to the buttons: the entry at a button's index is the number it stands for.
        std::vector<int> choiceNumbers;
        // The clones made in setup, as many as terms[0]; the answer animates these same objects.
        Screen::Pictures pictures;
    };
    // Both the index and the button are needed: the index finds the number, the button plays the
    // feedback.
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button);
    Screen::FormulaTexts Formula() const;

    Platform::Ref<Platform::TextBase> m_firstNumberText;
    Platform::Ref<Platform::TextBase> m_minusText1;
    Platform::Ref<Platform::TextBase> m_secondNumberText;
    Platform::Ref<Platform::TextBase> m_minusText2;
    Platform::Ref<Platform::TextBase> m_thirdNumberText;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<NumberButton> m_numberButtonSource;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::Node> m_firstSpriteButtonParent;
    Platform::Ref<Platform::Node> m_correctSpriteButtonParent;
    glm::vec2 m_spriteButtonLayoutSpacing{1.0f, 1.0f};
    // With five columns, nine pictures take two rows, five and then four.
    int m_spriteButtonColumn = 5;
    float m_numberButtonLayoutSpacing = 3.25f;
    // A single column stacks the choices; a column count equal to the number of choices would put
    // them in one row.
    int m_numberButtonColumn = 1;
    // These three shape the answer layout and do not affect the question layout above.
    glm::vec2 m_correctSpriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_correctSpriteButtonColumn = 5;
    float m_correctSpriteButtonScale = 1.0f;
    // m_numberButtons is not listed, because setup creates its contents at run time.
    PLATFORM_FIELDS(NumberSubtractThreeNew2Controller, m_firstNumberText, m_minusText1, m_secondNumberText, m_minusText2, m_thirdNumberText, m_equalText,
                    m_questionText, m_numberButtonSource, m_spriteButtonSource, m_firstSpriteButtonParent, m_correctSpriteButtonParent,
                    m_spriteButtonLayoutSpacing, m_spriteButtonColumn, m_numberButtonLayoutSpacing, m_numberButtonColumn,
                    m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonColumn, m_correctSpriteButtonScale)

    std::vector<NumberButton*> m_numberButtons;
};

}  // namespace MyProject::NumberSubtractThreeNew::NumberSubtractThreeNew2
