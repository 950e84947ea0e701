/*
 * Declares the component of a handwriting screen as two coroutines around one shared Context.
 * SetupAsync starts the screen, Formula gathers the formula parts for the answer display, and
 * OnPlayCorrectAsync plays the correct answer from the same Context. The linked nodes, texts and
 * layout values are members named in the field list.
 */
#pragma once
#include <memory>
#include <string>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFormula/Common/NumberSubtractAnswerShow.h"

namespace Platform {
class Node;
}

namespace MyProject::NumberSubtractFormula::NumberSubtractFormula5 {

// A subtraction with its left number as pictures in two columns; the result is written by hand. The
// canvas judges the writing and reports the answer, so this screen counts no miss.
class NumberSubtractFormula5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // A compile-time constant outside the field list, so unlike m_correctSpriteButtonColumn it is
    // not set through the fields.
    static constexpr int kSpriteButtonColumn = 2;

private:
    // Only declared here: shared_ptr accepts an incomplete type, so the contents stay in the
    // source file.
    struct Context;
    AnswerShow::Formula Formula() const;
    // The pointer is taken by value so that the coroutine frame owns a share; the Context then
    // outlives every suspension of the playback.
    Platform::Task<> OnPlayCorrectAsync(std::shared_ptr<Context> context);

    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_minusText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::Node> m_leftSpriteButtonParent;
    Platform::Ref<Platform::Node> m_correctSpriteButtonParent;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    // The initial values of the spacings, column count and scale hold wherever no field value
    // replaces them.
    glm::vec2 m_spriteButtonLayoutSpacing{1.0f, 1.0f};
    glm::vec2 m_correctSpriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_correctSpriteButtonColumn = 5;
    float m_correctSpriteButtonScale = 1.0f;
    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<Platform::Node> m_formulaBase;
    // Members are listed by name, so adding, renaming or removing a linked member means changing
    // this list too.
    PLATFORM_FIELDS(NumberSubtractFormula5Controller, m_leftNumberText, m_minusText, m_rightNumberText, m_equalText, m_questionText,
                    m_spriteButtonSource, m_leftSpriteButtonParent, m_correctSpriteButtonParent, m_tweenSpriteCorrect,
                    m_spriteButtonLayoutSpacing, m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonColumn,
                    m_correctSpriteButtonScale, m_drawCharacterComponent, m_formulaBase)
};

}  // namespace MyProject::NumberSubtractFormula::NumberSubtractFormula5
