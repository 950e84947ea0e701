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

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkRow;
class WorkNumberAddition1PatternMaster;
}  // namespace MyProject

namespace MyProject::NumberAddition2Digit::NumberAdditionCore9 {

// How many more make the total: the left pictures shown, the missing ones hidden in the same grid
// until the right number is tapped.
// The kind of the rows that draw their problem by NumberAdditionRowPicker: the buttons offer the right
// number and two more up to the total; the title is the row's.
class NumberAdditionCore9Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The choices the row offers for its task's problem, in the order of the buttons.
    static std::vector<int> ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem);
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster,
                                std::vector<int> choiceNumbers, NumberEffectSpeedType numberEffectSpeedType);

private:
    struct AnswerContext {
        std::vector<int> choiceNumbers;
        int correctNumber = 0;
        IWorkMixScene* workMixScene = nullptr;
        std::vector<SpriteButtonWithNumberSimple*> leftSpriteButtons;
        std::vector<SpriteButtonWithNumberSimple*> rightSpriteButtons;
        std::vector<SpriteButtonWithNumberSimple*> spriteButtons;
        NumberEffectSpeedType numberEffectSpeedType = NumberEffectSpeedType::DEFAULT;
        int totalNumber = 0;
    };
    Platform::Task<> AnswerAsync(std::shared_ptr<AnswerContext> context, int index, NumberButton* button);

    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<NumberButton> m_numberButtonSource;
    glm::vec2 m_spriteButtonLayoutSpacing{1.75f, 1.75f};
    int m_spriteButtonColumn = 5;
    float m_numberButtonLayoutSpacing = 2.25f;
    PLATFORM_FIELDS(NumberAdditionCore9Controller, m_spriteButtonSource, m_leftNumberText, m_numberButtonSource, m_spriteButtonLayoutSpacing,
                    m_spriteButtonColumn, m_numberButtonLayoutSpacing)
};

}  // namespace MyProject::NumberAddition2Digit::NumberAdditionCore9
