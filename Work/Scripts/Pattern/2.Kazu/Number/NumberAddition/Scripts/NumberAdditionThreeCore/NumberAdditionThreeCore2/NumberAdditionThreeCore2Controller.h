/*
 * Declares a screen component that sets a written three-addend formula beside matching picture
 * groups and takes its result from number buttons. The setup that draws a problem forwards to the
 * one that accepts it, and that one creates the Context shared by the button handlers. Because the
 * formula is both shown at setup and read aloud after a right answer, the Context carries the
 * addends and voices as well as the choices. The remaining members are template references, layout
 * settings and the buttons made at run time.
 */
#pragma once
#include <array>
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCore/Common/NumberAdditionThreeScreen.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::NumberAdditionThreeCore::NumberAdditionThreeCore2 {

// The formula first + second + third = ? over a group of pictures for each addend; the child taps the
// result among number buttons below the row's "max_number". On the right one the result shows in red,
// the formula is read while the pictures gather, and they are counted.
class NumberAdditionThreeCore2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // Draws the problem from the row's picker, reads "max_number" and passes both on.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // maxNumber is exclusive: a wrong choice must be below it. The problem is read only before the
    // picture load.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const NumberAdditionThree::Problem& problem, int maxNumber);

    // Stays empty until setup has cloned the buttons, after the picture load.
    const std::vector<NumberButton*>& NumberButtons() const { return m_numberButtons; }

private:
    // Filled by setup and only read after a tap; the handlers and a running AnswerAsync share its
    // ownership.
    struct Context {
        IWorkMixScene* scene = nullptr;
        // Copied from the problem's own result, not added up from addends.
        int correctNumber = 0;
        // Used three times: for the formula's texts, for the size of the groups and for the
        // reading.
        std::array<int, 3> addends{};
        // In button order, so the index of a tapped button finds its number.
        std::vector<int> choiceNumbers;
        std::array<std::vector<SpriteButtonWithNumberSimple*>, 3> groups;
        // Fetched during setup, so the reading after a right answer takes them from here.
        NumberAdditionThree::Screen::FormulaVoices voices;
    };
    // Holds its own share of the context, which therefore outlives the awaits of the solution.
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button);
    NumberAdditionThree::Screen::FormulaTexts Formula() const;

    Platform::Ref<Platform::TextBase> m_firstNumberText;
    // The two plus signs of the formula; the names are the template's.
    Platform::Ref<Platform::TextBase> m_minusText1;
    Platform::Ref<Platform::TextBase> m_secondNumberText;
    Platform::Ref<Platform::TextBase> m_minusText2;
    Platform::Ref<Platform::TextBase> m_thirdNumberText;
    Platform::Ref<Platform::TextBase> m_equalText;
    // Stands for the unknown result: every tap plays its right or wrong effect on it, and a right
    // one replaces its text with the number.
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<NumberButton> m_numberButtonSource;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::Node> m_firstSpriteButtonParent;
    Platform::Ref<Platform::Node> m_secondSpriteButtonParent;
    Platform::Ref<Platform::Node> m_thirdSpriteButtonParent;
    // The pictures of all three groups are gathered under this node after a right answer.
    Platform::Ref<Platform::Node> m_correctSpriteButtonParent;
    glm::vec2 m_spriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_spriteButtonColumn = 3;
    float m_numberButtonLayoutSpacing = 3.25f;
    // Columns of the button grid; the spacing above is used with it when the buttons are cloned.
    int m_numberButtonColumn = 1;
    glm::vec2 m_correctSpriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_correctSpriteButtonColumn = 6;
    float m_correctSpriteButtonScale = 1.0f;
    // Covers the template's references and settings; the button list below is run-time state and
    // is not in it.
    PLATFORM_FIELDS(NumberAdditionThreeCore2Controller, m_firstNumberText, m_minusText1, m_secondNumberText, m_minusText2, m_thirdNumberText, m_equalText,
                    m_questionText, m_numberButtonSource, m_spriteButtonSource, m_firstSpriteButtonParent, m_secondSpriteButtonParent,
                    m_thirdSpriteButtonParent, m_correctSpriteButtonParent, m_spriteButtonLayoutSpacing, m_spriteButtonColumn, m_numberButtonLayoutSpacing,
                    m_numberButtonColumn, m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonColumn, m_correctSpriteButtonScale)

    std::vector<NumberButton*> m_numberButtons;
};

}  // namespace MyProject::NumberAdditionThreeCore::NumberAdditionThreeCore2
