#pragma once
#include <memory>
#include <vector>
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

namespace MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber3 {

// Which of two additions of round tens, each shown as two rows of bundles, makes the asked total; the
// other's total is a step away. The kind of the round-ten rows of this layout.
class NumberAdditionHundred3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The wrong additions for a total: both numbers round tens of the step, the total different and
    // at most a step away.
    static std::vector<const WorkNumberAddition1PatternMaster*> WrongRows(const std::vector<WorkNumberAddition1PatternMaster>& problems, int total,
                                                                         int step);
    // Every total a task row can ask has a wrong addition; otherwise InvalidOperationException naming
    // the task and the total.
    static void CheckTaskRows(const WorkMixPatternSetupData& setupData, int step);

private:
    struct AnswerContext {
        const WorkNumberAddition1PatternMaster* correct = nullptr;
        int totalNumber = 0;
        int step = 10;
        IWorkMixScene* workMixScene = nullptr;
    };
    Platform::Task<> AnswerAsync(std::shared_ptr<AnswerContext> context, NumberAdditionCore::NumberAdditionCore3::NumberButton* button,
                                 const WorkNumberAddition1PatternMaster* row);

    Platform::Ref<NumberAdditionCore::NumberAdditionCore3::NumberButton> m_numberButtonSource;
    float m_numberButtonLayoutSpacing = 7.0f;
    glm::vec2 m_correctSpriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_correctSpriteButtonColumn = 5;
    float m_correctSpriteButtonScale = 1.0f;
    PLATFORM_FIELDS(NumberAdditionHundred3Controller, m_numberButtonSource, m_numberButtonLayoutSpacing, m_correctSpriteButtonLayoutSpacing,
                    m_correctSpriteButtonColumn, m_correctSpriteButtonScale)
};

}  // namespace MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber3
