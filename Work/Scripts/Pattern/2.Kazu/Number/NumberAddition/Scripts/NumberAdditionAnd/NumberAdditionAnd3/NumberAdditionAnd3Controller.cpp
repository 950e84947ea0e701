#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionAnd/NumberAdditionAnd3/NumberAdditionAnd3Controller.h"
#include <vector>
#include "Base/Master/AdditionWorkMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTaskMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"

namespace MyProject::NumberAdditionAnd::NumberAdditionAnd3 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionAnd3Controller, NumberAdditionAnd3Controller);

namespace {
constexpr int kTotalsBelow = 10;
}

Platform::Task<> NumberAdditionAnd3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    namespace Picker = NumberAdditionProblemPicker;
    const auto tasks = WorkNumberAddition1Master::LoadTableObject(m_masterTable);
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load(m_patternMasterTable);
    // Both formulas come from the problems below ten only.
    std::vector<WorkNumberAddition1PatternMaster> small;
    for (const WorkNumberAddition1PatternMaster& row : problems->All())
        if (row.TotalNumber() < kTotalsBelow) small.push_back(row);
    const Picker::Problems pool(std::move(small));
    const int total = Picker::DrawTotal(Picker::FindTaskRow(tasks->All(), setupData.TaskId()).TotalNumbers());
    const WorkNumberAddition1PatternMaster& correct = Picker::PickByTotal(pool, total);
    const WorkNumberAddition1PatternMaster& incorrect = Picker::PickNearTotal(pool, total);
    co_await m_coreController->SetupAsync(setupData, correct, incorrect);
}

}  // namespace MyProject::NumberAdditionAnd::NumberAdditionAnd3
