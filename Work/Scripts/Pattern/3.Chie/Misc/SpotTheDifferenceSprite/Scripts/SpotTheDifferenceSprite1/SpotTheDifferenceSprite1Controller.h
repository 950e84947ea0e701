#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

class SpotTheDifferenceSpriteCoreController;
class WorkRow;
class WorkRowTables;

namespace SpotTheDifferenceSprite {

// One task as the works read it: pictures per side, the values the shared one is drawn from, and
// whether the odd picture shares it.
struct SpotTask {
    int taskId = 0;
    int count = 0;
    std::vector<int> values;
    bool isSame = false;
};

// The spot-the-difference picture works: count pictures sharing a shape, colour or pattern group on
// the left, the same on the right but one place, where a picture of another value stands (or, by the
// row, another picture of the same value). picture: shape, color, pattern or pattern_same (the
// second task table, the odd picture always of the shared group). The core draws, titles and judges.
class SpotTheDifferenceSprite1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The row's tasks as the picture kind reads them.
    static std::vector<SpotTask> Tasks(const WorkRow& row, WorkRowTables& tables);
    // InvalidOperationException naming the table and task: a count off the core's boards, or a value
    // of the task's list whose pictures cannot fill count places and the odd one.
    static void Check(const WorkRow& row, const std::vector<SpotTask>& tasks);

private:
    Platform::Ref<SpotTheDifferenceSpriteCoreController> m_coreController;

public:
    PLATFORM_FIELDS(SpotTheDifferenceSprite1Controller, m_coreController)
};

}  // namespace SpotTheDifferenceSprite
}  // namespace MyProject
