/*
 * Declares a screen component on which a sum is shown as pictures and answered with number
 * buttons. One setup overload draws the problem and passes it to the other, which does the
 * building, so a caller with its own problem can go straight to the second. What belongs to a
 * single problem lives in a Context shared with the button handlers; the component itself keeps
 * the template's references, its layout settings and the current buttons.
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
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCore/Common/NumberAdditionThreeUtils.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::NumberAdditionThreeCore::NumberAdditionThreeCore1 {

// Three groups of one picture with their counts; the child taps the total among up to three number
// buttons below the row's "max_number". On the right one every picture gathers into one block and is
// counted.
class NumberAdditionThreeCore1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The problem of the row's picker and the row's "max_number".
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // maxNumber: the exclusive bound of the choice numbers.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const NumberAdditionThree::Problem& problem, int maxNumber);

    // Empty until setup has got past its picture load. It refers to the member itself, so a later
    // setup changes what the caller sees.
    const std::vector<NumberButton*>& NumberButtons() const { return m_numberButtons; }

private:
    // State of one problem: setup fills it and AnswerAsync only reads it. Each setup makes a new
    // one, so handlers from an earlier setup keep their own numbers.
    struct Context {
        // Not owned. AnswerAsync dereferences it, so it must be set before a button can be tapped.
        IWorkMixScene* scene = nullptr;
        int correctNumber = 0;
        // Entry i is the number on button i; a tap is looked up here by its index.
        std::vector<int> choiceNumbers;
        // One list for each addend, in the order first, second, third.
        std::array<std::vector<SpriteButtonWithNumberSimple*>, 3> groups;
    };
    // The context is taken by value so that the running coroutine holds its own share across its
    // awaits, whatever happens to the handler that started it.
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button);

    Platform::Ref<Platform::TextBase> m_firstNumberText;
    Platform::Ref<Platform::TextBase> m_secondNumberText;
    Platform::Ref<Platform::TextBase> m_thirdNumberText;
    Platform::Ref<NumberButton> m_numberButtonSource;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::Node> m_firstSpriteButtonParent;
    Platform::Ref<Platform::Node> m_secondSpriteButtonParent;
    Platform::Ref<Platform::Node> m_thirdSpriteButtonParent;
    Platform::Ref<TweenFadeInOneShot> m_tweenFadeInOneShot;
    glm::vec2 m_spriteButtonLayoutSpacing{1.0f, 1.0f};
    // Layout of each group as first shown; the m_correct... settings below apply to the single
    // block that all the pictures form after a right answer.
    int m_spriteButtonColumn = 3;
    float m_numberButtonLayoutSpacing = 2.25f;
    glm::vec2 m_correctSpriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_correctSpriteButtonColumn = 6;
    float m_correctSpriteButtonScale = 1.0f;
    // m_numberButtons is left out of this list because setup fills it at run time.
    PLATFORM_FIELDS(NumberAdditionThreeCore1Controller, m_firstNumberText, m_secondNumberText, m_thirdNumberText, m_numberButtonSource, m_spriteButtonSource,
                    m_firstSpriteButtonParent, m_secondSpriteButtonParent, m_thirdSpriteButtonParent, m_tweenFadeInOneShot, m_spriteButtonLayoutSpacing,
                    m_spriteButtonColumn, m_numberButtonLayoutSpacing, m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonColumn,
                    m_correctSpriteButtonScale)

    std::vector<NumberButton*> m_numberButtons;
};

}  // namespace MyProject::NumberAdditionThreeCore::NumberAdditionThreeCore1
