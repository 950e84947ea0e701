#pragma once
#include <memory>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore3/NumberButton.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;
}  // namespace MyProject

namespace MyProject::NumberAdditionCore::NumberAdditionCore3 {

// Which of two additions, each shown as two numbers over their groups, makes the asked total.
// The kind of the rows that draw their pair by NumberAdditionRowPicker::PickPair (below the row's
// "pair_below" when above 0); the title is the row's.
class NumberAdditionCore3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& correctPatternMaster,
                                const WorkNumberAddition1PatternMaster& incorrectPatternMaster, NumberEffectSpeedType numberEffectSpeedType);

private:
    struct AnswerContext {
        const WorkNumberAddition1PatternMaster* correctPatternMaster = nullptr;
        IWorkMixScene* workMixScene = nullptr;
        int totalNumber = 0;
        NumberEffectSpeedType numberEffectSpeedType = NumberEffectSpeedType::DEFAULT;
    };
    Platform::Task<> AnswerAsync(std::shared_ptr<AnswerContext> context, NumberButton* button, const WorkNumberAddition1PatternMaster* row);

    Platform::Ref<NumberButton> m_numberButtonSource;
    float m_numberButtonLayoutSpacing = 7.0f;
    glm::vec2 m_correctSpriteButtonLayoutSpacing{1.5f, 1.5f};
    int m_correctSpriteButtonColumn = 5;
    float m_correctSpriteButtonScale = 0.8f;
    PLATFORM_FIELDS(NumberAdditionCore3Controller, m_numberButtonSource, m_numberButtonLayoutSpacing, m_correctSpriteButtonLayoutSpacing,
                    m_correctSpriteButtonColumn, m_correctSpriteButtonScale)
};

}  // namespace MyProject::NumberAdditionCore::NumberAdditionCore3
