#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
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
class WorkNumberAddition1PatternMaster;
}  // namespace MyProject

namespace MyProject::NumberAddition2Digit::NumberAdditionCore9 {

// How many more make the total: the left pictures shown, the missing ones hidden in the same grid
// until the right number is tapped.
class NumberAdditionCore9Controller final : public Sorvel::CacheableBehaviour {
public:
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
