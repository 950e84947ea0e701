/*
 * Declares the handwritten form of the subtraction screen. Setup builds a Context and gives the
 * canvas a callback that holds it; OnPlayCorrectAsync then uses the same terms and pictures for
 * the closing animation. The question layout has a fixed column count, while the layout the
 * pictures gather into can be adjusted through fields.
 */
#pragma once
#include <array>
#include <memory>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractThreeNew/Common/NumberSubtractThreeNewScreen.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::NumberSubtractThreeNew::NumberSubtractThreeNew3 {

// The formula first − second − third = ? over pictures of the first number in two columns; the child
// writes the result by hand. The canvas reads one digit, so the task table is refused for a result of 10.
class NumberSubtractThreeNew3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The highest result the pick may return, as the canvas reads one digit: 10 − 1 − 1 = 8 fits.
    static constexpr int MAX_RESULT = 9;
    // Setup also moves the formula by the number of rows, and that sum has a two written into it.
    // Changing this value alone would put the formula at the wrong height.
    static constexpr int COLUMNS = 2;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const Problem& problem);

private:
    // Data of one task, held by shared_ptr so that it outlives setup. It needs no list of choices,
    // since the result is written and not picked.
    struct Context {
        IWorkMixScene* scene = nullptr;
        int correctNumber = 0;
        std::array<int, 3> terms{};
        // One clone for each unit of terms[0], in the order of the layout positions.
        Screen::Pictures pictures;
    };
    // Runs for a right answer only, so it takes no number to compare.
    Platform::Task<> OnPlayCorrectAsync(std::shared_ptr<Context> context);
    Screen::FormulaTexts Formula() const;

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    // Setup changes this node's local y, so a height set on it beforehand is overwritten.
    Platform::Ref<Platform::Node> m_formulaBase;
    Platform::Ref<Platform::TextBase> m_firstNumberText;
    Platform::Ref<Platform::TextBase> m_minusText1;
    Platform::Ref<Platform::TextBase> m_secondNumberText;
    Platform::Ref<Platform::TextBase> m_minusText2;
    Platform::Ref<Platform::TextBase> m_thirdNumberText;
    Platform::Ref<Platform::TextBase> m_equalText;
    // Shows the written result; it is kept apart from the texts that Formula() returns.
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::Node> m_firstSpriteButtonParent;
    Platform::Ref<Platform::Node> m_correctSpriteButtonParent;
    // The y part also sets the height of the formula: seven pictures make four rows, so a spacing
    // of 1.0 gives a y of 2.0.
    glm::vec2 m_spriteButtonLayoutSpacing{1.0f, 1.0f};
    glm::vec2 m_correctSpriteButtonLayoutSpacing{1.0f, 1.0f};
    // The answer layout has its own column count, five by default, so the pictures change from two
    // columns to wider rows when they gather.
    int m_correctSpriteButtonColumn = 5;
    float m_correctSpriteButtonScale = 1.0f;
    // COLUMNS and MAX_RESULT are constants of the class and so are not listed here.
    PLATFORM_FIELDS(NumberSubtractThreeNew3Controller, m_drawCharacterComponent, m_formulaBase, m_firstNumberText, m_minusText1, m_secondNumberText,
                    m_minusText2, m_thirdNumberText, m_equalText, m_questionText, m_spriteButtonSource, m_firstSpriteButtonParent,
                    m_correctSpriteButtonParent, m_spriteButtonLayoutSpacing, m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonColumn,
                    m_correctSpriteButtonScale)
};

}  // namespace MyProject::NumberSubtractThreeNew::NumberSubtractThreeNew3
