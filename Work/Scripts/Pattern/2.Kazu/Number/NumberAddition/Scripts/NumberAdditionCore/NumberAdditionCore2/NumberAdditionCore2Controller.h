/*
 * Declares the controller of a yes-or-no question about the sum of two picture groups. Its two
 * SetupAsync overloads lead from a row, or from a chosen problem and a number to ask about, to one
 * AnswerContext, which AnswerAsync reads when a button is pressed. The remaining members are scene
 * references and the layout settings for the two groups and for the gathered grid.
 */
#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;
}  // namespace MyProject

namespace MyProject::NumberAdditionCore::NumberAdditionCore2 {

// Yes or no: do the two groups make the asked number together?
// The kind of the rows that draw their problem by NumberAdditionRowPicker::PickShownSum; the title is
// the row's.
class NumberAdditionCore2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // totalNumber is the number asked about, which may or may not be the sum.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster, int totalNumber,
                                NumberEffectSpeedType numberEffectSpeedType);

private:
    // Made once per setup and shared by both button handlers. The answer is not stored:
    // AnswerAsync works it out from the three numbers.
    struct AnswerContext {
        int leftNumber = 0;
        int rightNumber = 0;
        int totalNumber = 0;
        IWorkMixScene* workMixScene = nullptr;
        // One inner list per group, the left group first; they are joined into one list for the
        // gathering.
        std::vector<std::vector<SpriteButtonWithNumberSimple*>> spriteButtonsArray;
        NumberEffectSpeedType numberEffectSpeedType = NumberEffectSpeedType::DEFAULT;
    };
    // button is the one pressed, yes or no, and receives the marks for right and wrong.
    Platform::Task<> AnswerAsync(std::shared_ptr<AnswerContext> context, bool isYes, ButtonEvent* button);

    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    // Entry 0 holds the left group and entry 1 the right one; m_numberTexts follows the same
    // order. Entries after these two are not used.
    std::vector<Platform::Ref<Platform::Node>> m_spriteButtonParents;
    std::vector<Platform::Ref<Platform::TextBase>> m_numberTexts;
    Platform::Ref<ButtonEvent> m_yesButton;
    Platform::Ref<ButtonEvent> m_noButton;
    Platform::Ref<TweenFadeInOneShot> m_tweenFadeInOneShot;
    glm::vec2 m_spriteButtonLayoutSpacing{1.75f, 1.75f};
    int m_spriteButtonColumn = 5;
    // These two and the scale shape the single grid of the gathered pictures, apart from the
    // settings of the separate groups above.
    glm::vec2 m_correctSpriteButtonLayoutSpacing{1.5f, 1.5f};
    int m_correctSpriteButtonColumn = 5;
    float m_correctSpriteButtonScale = 0.8f;
    PLATFORM_FIELDS(NumberAdditionCore2Controller, m_spriteButtonSource, m_spriteButtonParents, m_numberTexts, m_yesButton, m_noButton,
                    m_tweenFadeInOneShot, m_spriteButtonLayoutSpacing, m_spriteButtonColumn, m_correctSpriteButtonLayoutSpacing,
                    m_correctSpriteButtonColumn, m_correctSpriteButtonScale)
};

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore2
