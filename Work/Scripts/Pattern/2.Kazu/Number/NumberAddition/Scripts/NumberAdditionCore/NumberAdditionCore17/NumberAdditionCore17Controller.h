/*
 * Declares the controller of a counter exercise on splitting a total, with its scene references,
 * layout settings and run-time state. One SetupAsync starts from a row and the other from a
 * problem already chosen; both lead to the same Context, which AnswerAsync then changes press by
 * press. CurrentNumber and SpriteButtons let other code read the counter and the pictures without
 * changing them.
 */
#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;
// The fixed underlying type makes the enum complete here, so it can be passed by value without the
// header that lists its values.
enum class NumberEffectSpeedType : int;

namespace NumberAdditionCore::NumberAdditionCore17 {

// The total's pictures and its left part: plus and minus step a counter up to the right part, and
// the pictures split into the two parts. A step that misses only pulses.
// The kind of the rows that draw their problem by NumberAdditionRowPicker; the title is the row's.
class NumberAdditionCore17Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster,
                                NumberEffectSpeedType numberEffectSpeedType);

    int CurrentNumber() const;
    // Empty until the first setup has loaded its picture. The reference is to the member itself,
    // so its content changes when a setup runs again.
    const std::vector<SpriteButtonWithNumberSimple*>& SpriteButtons() const { return m_spriteButtons; }

private:
    // Defined in the .cpp; a shared_ptr member and parameter need no more than the declaration.
    struct Context;
    // step is added to the counter: 1 from the plus button, -1 from the minus button.
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int step);

    Platform::Ref<Platform::Node> m_formulaBase;
    Platform::Ref<Platform::TextBase> m_totalNumberText;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_andText;
    Platform::Ref<Platform::TextBase> m_questionText;
    Platform::Ref<Platform::TextBase> m_currentText;
    Platform::Ref<SpriteButtonWithNumberSimple> m_defaultSpriteButtonSource;
    Platform::Ref<Platform::Node> m_totalSpriteButtonParent;
    Platform::Ref<Platform::Node> m_leftSpriteButtonParent;
    Platform::Ref<Platform::Node> m_rightSpriteButtonParent;
    Platform::Ref<ButtonEvent> m_plusButton;
    Platform::Ref<ButtonEvent> m_minusButton;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    glm::vec2 m_spriteButtonLayoutSpacing{1.0f, 1.0f};
    // Setup divides by this to count the grid's rows, so it must not be 0.
    int m_spriteButtonColumn = 5;
    PLATFORM_FIELDS(NumberAdditionCore17Controller, m_formulaBase, m_totalNumberText, m_equalText, m_leftNumberText, m_andText, m_questionText,
                    m_currentText, m_defaultSpriteButtonSource, m_totalSpriteButtonParent, m_leftSpriteButtonParent, m_rightSpriteButtonParent,
                    m_plusButton, m_minusButton, m_tweenSpriteCorrect, m_spriteButtonLayoutSpacing, m_spriteButtonColumn)

    std::shared_ptr<Context> m_context;
    // All the total's pictures in one list: the left part's first, then the right part's.
    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;
};

}  // namespace NumberAdditionCore::NumberAdditionCore17
}  // namespace MyProject
