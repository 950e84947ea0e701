/*
 * Declares a comparison exercise that is answered by tapping a number button. One SetupAsync meets
 * the pattern interface with setup data alone, the other takes a problem row already chosen. The
 * state of a round sits in a Context that reaches AnswerAsync as a shared pointer, while scene
 * references and layout values are members of the component. The two groups of pictures are kept
 * apart in that state, with the extra ones in a set of their own.
 */
#pragma once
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
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractUpToHundred/Common/NumberSubtractTensAndOnes.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkNumberSubtract1PatternMaster;
}  // namespace MyProject

namespace MyProject::NumberSubtractUpToHundred::NumberSubtractUpToHundred11 {

// Two things in tens and ones pictures, the result's group over the minuend's with their ones lined up
// place by place: how many fewer is the first, tapped among three number buttons; the right answer
// counts the minuend's ones that have no partner.
class NumberSubtractUpToHundred11Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Both arguments are references, and a coroutine stores a reference parameter as a reference,
    // so the caller keeps them alive while it awaits.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberSubtract1PatternMaster& problem);

    // Hands out the member itself, not a copy: the reference shows later changes to the list, and
    // the raw pointers in it own nothing.
    const std::vector<NumberButton*>& NumberButtons() const { return m_numberButtons; }

private:
    // State of one round, apart from the component's members. The scene is a raw pointer that
    // starts as null and is not owned here.
    struct Context {
        IWorkMixScene* scene = nullptr;
        TensAndOnes::Problem problem;
        std::vector<int> choiceNumbers;
        TensAndOnes::Groups smaller;
        TensAndOnes::Groups larger;
        TensAndOnes::Pictures extraOnes;
        // The row's voices of the read-out.
        std::string haVoice;
        std::string yoriVoice;
        std::string fewVoice;
    };
    // Takes the Context by value, so the coroutine holds its own share and the state outlives a
    // suspension even if the button's handler is dropped.
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button);

    Platform::Ref<SpriteButtonWithNumberSimple> m_tenSpriteButtonSource;
    Platform::Ref<SpriteButtonWithNumberSimple> m_oneSpriteButtonSource;
    Platform::Ref<Platform::Node> m_resultTenSpriteButtonParent;
    Platform::Ref<Platform::Node> m_resultOneSpriteButtonParent;
    Platform::Ref<Platform::Node> m_leftTenSpriteButtonParent;
    Platform::Ref<Platform::Node> m_leftOneSpriteButtonParent;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<NumberButton> m_numberButtonSource;
    Platform::Ref<Platform::TextBase> m_resultNumberText;
    Platform::Ref<Platform::TextBase> m_haText;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_yoriText;
    Platform::Ref<Platform::TextBase> m_fewText;
    glm::vec2 m_tenSpriteButtonLayoutSpacing{1.0f, 1.0f};
    glm::vec2 m_oneSpriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_tenSpriteButtonColumn = 1;
    // A ones digit is at most 9, so nine columns are enough for one row of ones.
    int m_oneSpriteButtonColumn = 9;
    float m_numberButtonLayoutSpacing = 2.6f;
    // Names the members handed to serialization; a new scene reference or layout value has to be
    // listed here as well as declared. m_numberButtons is not in the list.
    PLATFORM_FIELDS(NumberSubtractUpToHundred11Controller, m_tenSpriteButtonSource, m_oneSpriteButtonSource, m_resultTenSpriteButtonParent,
                    m_resultOneSpriteButtonParent, m_leftTenSpriteButtonParent, m_leftOneSpriteButtonParent, m_questionText, m_numberButtonSource,
                    m_resultNumberText, m_haText, m_leftNumberText, m_yoriText, m_fewText, m_tenSpriteButtonLayoutSpacing, m_oneSpriteButtonLayoutSpacing,
                    m_tenSpriteButtonColumn, m_oneSpriteButtonColumn, m_numberButtonLayoutSpacing)

    std::vector<NumberButton*> m_numberButtons;
};

}  // namespace MyProject::NumberSubtractUpToHundred::NumberSubtractUpToHundred11
