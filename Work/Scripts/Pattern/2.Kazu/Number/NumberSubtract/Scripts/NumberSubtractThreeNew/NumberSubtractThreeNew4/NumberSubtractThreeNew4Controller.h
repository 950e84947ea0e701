/*
 * Declares the subtraction screen built around a spoken sentence. Setup makes three groups of
 * clones from two sources, pictures and silhouettes, and stores them in a Context with the
 * choices. A tapped button leads to AnswerAsync, which uses ReadSentenceAsync for the first part
 * of the sentence and ends it itself after the count. Each word and number has its own text, so
 * that it can jump alone while it is read.
 */
#pragma once
#include <array>
#include <memory>
#include <string>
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

namespace MyProject::NumberSubtractThreeNew::NumberSubtractThreeNew4 {

// The take-away told as a sentence (first から second と third とると □ のこる) over pictures of the first
// number, the taken ones marked by two groups of silhouettes on the last cells; three number buttons.
class NumberSubtractThreeNew4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // How many numbers are asked for; setup takes the button count and the length of the row from
    // the resulting list.
    static constexpr int CHOICE_COUNT = 3;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const Problem& problem);

    // Gives the live list and not a copy; it has no buttons before setup has made them.
    const std::vector<NumberButton*>& NumberButtons() const { return m_numberButtons; }

private:
    // Data of one task, shared between the button handlers and a running answer. The scene is
    // borrowed and must outlive both.
    struct Context {
        IWorkMixScene* scene = nullptr;
        int correctNumber = 0;
        std::array<int, 3> terms{};
        // Looked up by button index when a choice is tapped.
        std::vector<int> choiceNumbers;
        // Has terms[0] entries in cell order, including the pictures that will be taken away.
        Screen::Pictures firstSpriteButtons;
        // Has terms[1] entries over the last cells: for 9 − 3 − 2, cells 6 to 8 when counted from
        // 0.
        Screen::Pictures secondSpriteButtons;
        // Has terms[2] entries just before the second group, cells 4 and 5 in the same example.
        Screen::Pictures thirdSpriteButtons;
    };
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button);
    // Takes a plain reference, so it must be awaited while the caller still holds the context.
    Platform::Task<> ReadSentenceAsync(const Context& context);

    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<SpriteButtonWithNumberSimple> m_silhouetteButtonSource;
    // The three groups hang under separate parents but use positions from one grid, so the parents
    // have to line up for the silhouettes to cover the pictures.
    Platform::Ref<Platform::Node> m_firstNumberParent;
    Platform::Ref<Platform::Node> m_secondNumberParent;
    Platform::Ref<Platform::Node> m_thirdNumberParent;
    Platform::Ref<Platform::TextBase> m_firstNumberText;
    Platform::Ref<Platform::TextBase> m_karaText;
    Platform::Ref<Platform::TextBase> m_secondNumberText;
    Platform::Ref<Platform::TextBase> m_toText;
    Platform::Ref<Platform::TextBase> m_thirdNumberText;
    Platform::Ref<Platform::TextBase> m_torutoText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<Platform::TextBase> m_nokoruText;
    Platform::Ref<NumberButton> m_numberButtonSource;
    glm::vec2 m_spriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_spriteButtonColumn = 5;
    // There is no column field beside it, as setup puts the buttons in one row.
    float m_numberButtonLayoutSpacing = 2.6f;
    // The button list below is filled at run time and stays out of this list.
    PLATFORM_FIELDS(NumberSubtractThreeNew4Controller, m_spriteButtonSource, m_silhouetteButtonSource, m_firstNumberParent, m_secondNumberParent,
                    m_thirdNumberParent, m_firstNumberText, m_karaText, m_secondNumberText, m_toText, m_thirdNumberText, m_torutoText, m_questionText,
                    m_nokoruText, m_numberButtonSource, m_spriteButtonLayoutSpacing, m_spriteButtonColumn, m_numberButtonLayoutSpacing)

    std::vector<NumberButton*> m_numberButtons;
};

}  // namespace MyProject::NumberSubtractThreeNew::NumberSubtractThreeNew4
