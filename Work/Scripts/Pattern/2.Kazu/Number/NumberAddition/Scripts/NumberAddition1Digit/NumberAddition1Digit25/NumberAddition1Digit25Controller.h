/*
 * Declares a screen that can be entered with the setup data alone, through the pattern interface,
 * or with a problem row given by the caller. What the answer step needs is gathered in an
 * AnswerContext and handed to OnPlayCorrectAsync, so those values travel with the call instead of
 * lying in member fields. The member fields hold the scene references and the layout spacing, and
 * they are listed again in PLATFORM_FIELDS.
 */
#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject {
// These types appear here only behind references and pointers, so declarations are enough and
// their headers stay out of this one.
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;
}  // namespace MyProject

namespace MyProject::NumberAddition1Digit::NumberAddition1Digit25 {

// A screen of its own for sums up to 10: the formula over two groups in the total's two-column grid;
// the child writes the total, and the right answer reads the formula out and closes the groups up.
// The kind of the rows that draw their problem by NumberAdditionRowPicker; the title is the row's.
class NumberAddition1Digit25Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Both arguments are references, and a coroutine keeps the reference, not the object, so the
    // caller's records must live for as long as the implementation reads them.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster);

private:
    // The numbers, buttons and positions of one problem, kept together for the moment of the right
    // answer.
    struct AnswerContext {
        int correctNumber = 0;
        // Not owned: the scene has to outlive the context.
        IWorkMixScene* workMixScene = nullptr;
        int leftNumber = 0;
        int rightNumber = 0;
        // Plain pointers in all three lists, so the context does not keep the buttons alive.
        std::vector<SpriteButtonWithNumberSimple*> leftSpriteButtons;
        std::vector<SpriteButtonWithNumberSimple*> rightSpriteButtons;
        std::vector<SpriteButtonWithNumberSimple*> totalSpriteButtons;
        // Stored by value, so a position noted here does not follow a button that is moved later.
        std::vector<glm::vec2> leftSpriteButtonLayoutPositions;
        std::vector<glm::vec2> rightSpriteButtonLayoutPositions;
    };
    // The context comes by value: the coroutine holds its own share and the data survives each
    // suspension.
    Platform::Task<> OnPlayCorrectAsync(std::shared_ptr<AnswerContext> context);

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<Platform::Node> m_formulaBase;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::Node> m_leftSpriteButtonParent;
    Platform::Ref<Platform::Node> m_rightSpriteButtonParent;
    Platform::Ref<Platform::Node> m_totalSpriteButtonParent;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<Platform::TextBase> m_plusText;
    Platform::Ref<Platform::TextBase> m_equalText;
    glm::vec2 m_spriteButtonLayoutSpacing{1.2f, 1.2f};
    // A field added to the class needs an entry here as well to take part in serialization.
    PLATFORM_FIELDS(NumberAddition1Digit25Controller, m_drawCharacterComponent, m_formulaBase, m_leftNumberText, m_rightNumberText, m_questionText,
                    m_spriteButtonSource, m_leftSpriteButtonParent, m_rightSpriteButtonParent, m_totalSpriteButtonParent, m_tweenSpriteCorrect,
                    m_plusText, m_equalText, m_spriteButtonLayoutSpacing)
};

}  // namespace MyProject::NumberAddition1Digit::NumberAddition1Digit25
