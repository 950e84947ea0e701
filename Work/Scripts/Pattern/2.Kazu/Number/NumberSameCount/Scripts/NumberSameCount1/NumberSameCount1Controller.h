#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSameCount/Scripts/NumberSameCount1/NumberSameCount1CoreController.h"

namespace MyProject {
class WorkNumberBeginnerPatternMaster;
class WorkNumberSameCount1Master;
}  // namespace MyProject

namespace MyProject::NumberSameCount1 {

// Two or three groups of different pictures: are their counts the same? The kind of the same-count
// rows: "tasks" gives the group count of a task, "numbers" the counts it draws from. Even task ids
// show equal counts, odd ones unequal.
class NumberSameCount1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The counts of a task: one value repeated for equal counts; otherwise two different values of the
    // numbers, so that not all groups are equal. InvalidOperationException for fewer than two different values.
    static std::vector<int> Counts(std::span<const int> numbers, int panelCount, bool isSame);
    // The screen: 0 or 1 for two groups, 2 or 3 for three, the second of each when some count is 6 or
    // more; ArgumentOutOfRangeException for another group count.
    static size_t CoreIndex(int panelCount, std::span<const int> counts);
    // The load check naming the table and task: a group count other than 2 or 3, a task without counts,
    // fewer than two different counts, or a count without a layout within its screen's grid.
    static void Check(const std::string& path, std::span<const WorkNumberSameCount1Master> rows, const std::string& numbersPath,
                      std::span<const WorkNumberBeginnerPatternMaster> numbers, std::span<const MyProject::Number::NumberLayoutArea> grids);

    std::vector<Platform::Ref<NumberSameCount1CoreController>> m_coreControllers;
    Platform::Ref<SameButton> m_sameButton;
    Platform::Ref<DifferentButton> m_differentButton;
    PLATFORM_FIELDS(NumberSameCount1Controller, m_coreControllers, m_sameButton, m_differentButton)
};

}  // namespace MyProject::NumberSameCount1
