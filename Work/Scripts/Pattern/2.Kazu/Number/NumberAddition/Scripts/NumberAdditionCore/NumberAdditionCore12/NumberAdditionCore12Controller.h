#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkRow;
class WorkNumberAddition1PatternMaster;
enum class NumberEffectSpeedType : int;

namespace NumberAdditionCore::NumberAdditionCore12 {

// Three buttons of pictures: the child taps the two that together make the total. The first right
// pick stays marked until the second.
// The kind of the rows that draw their problem by NumberAdditionRowPicker: "choices" within ten, or up
// to twenty near an addend below "choices_below"; the title is the row's.
class NumberAdditionCore12Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The choices the row offers for its task's problem, in the order of the buttons.
    static std::vector<int> ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem);
    // Exactly three buttons, for the first three choices.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster,
                                const std::vector<int>& choiceNumbers, NumberEffectSpeedType numberEffectSpeedType);

    const std::vector<NumberSpriteButton*>& NumberSpriteButtons() const { return m_numberSpriteButtons; }

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, NumberSpriteButton* button, int number);

    Platform::Ref<NumberSpriteButton> m_numberSpriteButtonSource;
    Platform::Ref<TweenFadeInOneShot> m_tweenFadeInOneShot;
    glm::vec2 m_numberButtonLayoutSpacing{1.0f, 1.0f};
    glm::vec2 m_correctSpriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_correctSpriteButtonColumn = 5;
    float m_correctSpriteButtonScale = 1;
    PLATFORM_FIELDS(NumberAdditionCore12Controller, m_numberSpriteButtonSource, m_tweenFadeInOneShot, m_numberButtonLayoutSpacing,
                    m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonColumn, m_correctSpriteButtonScale)

    std::vector<NumberSpriteButton*> m_numberSpriteButtons;
};

}  // namespace NumberAdditionCore::NumberAdditionCore12
}  // namespace MyProject
