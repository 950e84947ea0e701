/*
 * Holds the scene references and layout values of a task where a subtraction is answered by
 * tapping a number button. SetupAsync builds the question and buttons from these fields, and
 * AnswerAsync handles the taps that follow. What belongs to a running task is kept in Context and
 * not in the fields, so the fields stay plain settings.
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
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFormula/Common/NumberSubtractAnswerShow.h"

namespace Platform {
class Node;
}

namespace MyProject::NumberSubtractFormula::NumberSubtractFormula4 {

// A subtraction with its left number as pictures; the result is tapped among three number buttons.
class NumberSubtractFormula4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The result and two of its neighbours within 1 to 9 (fewer when fewer exist), shuffled.
    static std::vector<int> CreateChoiceNumbers(int resultNumber);

private:
    // Declared here and defined in the .cpp: a shared pointer can be passed around without the
    // full type, so the header needs no more.
    struct Context;
    AnswerShow::Formula Formula() const;
    // index is the position of the tapped button, which is also its place in the list of choices.
    // The Context comes by value because this coroutine waits several times and must keep it
    // alive.
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberButton* button);

    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_minusText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    // The left number's pictures are laid out under this parent at setup;
    // m_correctSpriteButtonParent is the one handed to the playback after a right answer.
    Platform::Ref<Platform::Node> m_leftSpriteButtonParent;
    Platform::Ref<Platform::Node> m_correctSpriteButtonParent;
    // May be left unset, as AnswerAsync tests it before use.
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    glm::vec2 m_spriteButtonLayoutSpacing{1.0f, 1.0f};
    glm::vec2 m_correctSpriteButtonLayoutSpacing{1.0f, 1.0f};
    // Column, spacing and scale with "correct" in the name belong to the layout of the answer
    // playback and are apart from those of the question, so one can be tuned without moving the
    // other.
    int m_correctSpriteButtonColumn = 5;
    float m_correctSpriteButtonScale = 1.0f;
    int m_spriteButtonColumn = 5;
    Platform::Ref<NumberButton> m_numberButtonSource;
    float m_numberButtonLayoutSpacing = 3.25f;
    int m_numberButtonColumn = 1;
    // Every field above is named in this list, so a field added to the class has to be entered
    // here as well to be treated like the rest.
    PLATFORM_FIELDS(NumberSubtractFormula4Controller, m_leftNumberText, m_minusText, m_rightNumberText, m_equalText, m_questionText,
                    m_spriteButtonSource, m_leftSpriteButtonParent, m_correctSpriteButtonParent, m_tweenSpriteCorrect,
                    m_spriteButtonLayoutSpacing, m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonColumn,
                    m_correctSpriteButtonScale, m_spriteButtonColumn, m_numberButtonSource, m_numberButtonLayoutSpacing, m_numberButtonColumn)
};

}  // namespace MyProject::NumberSubtractFormula::NumberSubtractFormula4
