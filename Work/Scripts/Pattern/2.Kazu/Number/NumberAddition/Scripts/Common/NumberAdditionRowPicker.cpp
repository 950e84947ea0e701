#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionRowPicker.h"
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Base/Master/AdditionWorkMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTaskMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/IPlayableNumberSequenceEffect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"

namespace MyProject::NumberAdditionRowPicker {

namespace Picker = NumberAdditionProblemPicker;

namespace {

const WorkNumberAddition1PatternMaster& Found(const WorkNumberAddition1PatternMaster* problem, const WorkMixPatternSetupData& setupData) {
    if (!problem)
        throw Platform::InvalidOperationException("addition work " + setupData.Row().Id() + ": no problem for task id " + std::to_string(setupData.TaskId()));
    return *problem;
}

}  // namespace

WorkNumberAddition1PatternMaster Pick(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& problems = tables.GetObject<WorkNumberAddition1PatternMasterTableObject>("problems");
    const std::string& picker = row.String("picker");
    if (picker == "lack_totals") return Picker::Pick(tables.Get<WorkNumberLack1Master>("tasks").All(), problems, setupData.TaskId());

    const WorkTaskPatternMaster& task = Picker::FindTaskRow(tables.Get<WorkTaskPatternMaster>("tasks").All(), setupData.TaskId());
    const int total = Picker::DrawPatternId(task.PatternIds());
    if (picker == "pattern_total") return Found(Picker::FindByTotal(problems, total), setupData);
    if (picker == "pattern_total_left_above_ten") {
        std::vector<const WorkNumberAddition1PatternMaster*> pool;
        for (const WorkNumberAddition1PatternMaster& problem : problems.All())
            if (problem.TotalNumber() == total && problem.LeftNumber() > 10) pool.push_back(&problem);
        return Found(pool.empty() ? nullptr : Sorvel::EnumerableExtensionMethods::ElementAtRandom(pool), setupData);
    }
    throw Platform::InvalidOperationException("addition work " + row.Id() + ": unknown picker " + picker);
}

NumberEffectSpeedType Speed(const WorkRow& row) { return row.Is("speed", "fast") ? NumberEffectSpeedType::FAST : NumberEffectSpeedType::DEFAULT; }

}  // namespace MyProject::NumberAdditionRowPicker
