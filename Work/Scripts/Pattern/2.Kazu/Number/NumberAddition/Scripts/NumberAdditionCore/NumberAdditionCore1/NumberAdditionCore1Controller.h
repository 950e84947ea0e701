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
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkRow;
class WorkNumberAddition1PatternMaster;
}  // namespace MyProject

namespace MyProject::NumberAdditionCore::NumberAdditionCore1 {

// Two groups of one picture with their counts; the child taps the total among number buttons.
// The kind of the rows that draw their problem by NumberAdditionRowPicker: the buttons offer the total
// and two more numbers up to the row's "choices_below"; the title is the row's.
class NumberAdditionCore1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The choices the row offers for its task's problem, in the order of the buttons.
    static std::vector<int> ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem);
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster,
                                std::vector<int> choiceNumbers, NumberEffectSpeedType numberEffectSpeedType);

    const std::vector<NumberButton*>& NumberButtons() const { return m_numberButtons; }

private:
    struct AnswerContext {
        std::vector<int> choiceNumbers;
        int correctNumber = 0;
        IWorkMixScene* workMixScene = nullptr;
        std::vector<SpriteButtonWithNumberSimple*> leftSpriteButtons;
        std::vector<SpriteButtonWithNumberSimple*> rightSpriteButtons;
        int totalNumber = 0;
        NumberEffectSpeedType numberEffectSpeedType = NumberEffectSpeedType::DEFAULT;
    };
    Platform::Task<> AnswerAsync(std::shared_ptr<AnswerContext> context, int index, NumberButton* button);

    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<NumberButton> m_numberButtonSource;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::Node> m_leftSpriteButtonParent;
    Platform::Ref<Platform::Node> m_rightSpriteButtonParent;
    Platform::Ref<TweenFadeInOneShot> m_tweenFadeInOneShot;
    glm::vec2 m_spriteButtonLayoutSpacing{1.75f, 1.75f};
    float m_numberButtonLayoutSpacing = 2.25f;
    glm::vec2 m_correctSpriteButtonLayoutSpacing{1.5f, 1.5f};
    int m_correctSpriteButtonColumn = 5;
    float m_correctSpriteButtonScale = 0.8f;
    // The grid one group may take: its tray, less the strip its count overlaps (a picture is a little
    // larger than its cell). A group with more rows than fit is made smaller.
    glm::vec2 m_spriteButtonGroupArea{7.2f, 3.1f};
    PLATFORM_FIELDS(NumberAdditionCore1Controller, m_leftNumberText, m_rightNumberText, m_numberButtonSource, m_spriteButtonSource,
                    m_leftSpriteButtonParent, m_rightSpriteButtonParent, m_tweenFadeInOneShot, m_spriteButtonLayoutSpacing,
                    m_numberButtonLayoutSpacing, m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonColumn, m_correctSpriteButtonScale,
                    m_spriteButtonGroupArea)

    std::vector<NumberButton*> m_numberButtons;
};

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore1
