/*
 * Declares the controller of a task in which a grid of pictures is split into a known left part
 * and a right part the child writes. Setup goes from a row to a record to plain numbers, with each
 * overload calling the next. The last one fills an AnswerContext, and the three private coroutines
 * read it when the right answer is played.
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
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;
}  // namespace MyProject

namespace MyProject::NumberAdditionCore::NumberAdditionCore40 {

// The total's grid split into the left number and the rest; the child writes the rest.
// The kind of the rows that draw their problem by NumberAdditionRowPicker; the title is the row's.
class NumberAdditionCore40Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // Picks the problem from the row and waits for the rest of the setup.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster);
    // The numbers directly, leftNumber + rightNumber = totalNumber.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, int leftNumber, int rightNumber, int totalNumber);

private:
    // Carries the state from setup to the right-answer animation and is shared by the coroutines
    // below. The pictures and the scene are plain pointers that it does not own.
    struct AnswerContext {
        // Holds the same value as rightNumber; this one is what the written answer is compared
        // with and shown as.
        int correctNumber = 0;
        IWorkMixScene* workMixScene = nullptr;
        // Both lists keep grid order, left part first, so counting follows the layout. Either is
        // empty when its number is 0.
        std::vector<SpriteButtonWithNumberSimple*> leftSpriteButtons;
        std::vector<SpriteButtonWithNumberSimple*> rightSpriteButtons;
        int leftNumber = 0;
        // Cells of the undivided grid. Both parts take their targets from its beginning.
        std::vector<glm::vec2> layoutPositions;
        int rightNumber = 0;
        int totalNumber = 0;
    };
    // Starts PlayAsync1 and PlayAsync2 together and waits for both before it counts.
    Platform::Task<> OnPlayCorrectAsync(std::shared_ptr<AnswerContext> context);
    Platform::Task<> PlayAsync1(std::shared_ptr<AnswerContext> context);
    Platform::Task<> PlayAsync2(std::shared_ptr<AnswerContext> context);

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    // Its height is set during setup from the number of picture rows.
    Platform::Ref<Platform::Node> m_formulaBase;
    Platform::Ref<Platform::TextBase> m_totalNumberText;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    // The pictures are laid out under this node first and then moved to the two part parents,
    // which therefore have to line up with it for the grid to look whole.
    Platform::Ref<Platform::Node> m_totalSpriteButtonParent;
    Platform::Ref<Platform::Node> m_leftSpriteButtonParent;
    Platform::Ref<Platform::Node> m_rightSpriteButtonParent;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<Platform::TextBase> m_andText;
    glm::vec2 m_spriteButtonLayoutSpacing{1.2f, 1.2f};
    // Divides the total when rows are counted, so it must be at least 1.
    int m_spriteButtonColumn = 2;
    PLATFORM_FIELDS(NumberAdditionCore40Controller, m_drawCharacterComponent, m_formulaBase, m_totalNumberText, m_leftNumberText, m_questionText,
                    m_spriteButtonSource, m_totalSpriteButtonParent, m_leftSpriteButtonParent, m_rightSpriteButtonParent, m_tweenSpriteCorrect,
                    m_equalText, m_andText, m_spriteButtonLayoutSpacing, m_spriteButtonColumn)
};

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore40
