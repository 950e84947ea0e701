#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionDraw/NumberAdditionDraw4/NumberAdditionDraw4Controller.h"
#include <vector>
#include "Base/Master/AdditionWorkMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTaskMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"

namespace MyProject::NumberAdditionDraw::NumberAdditionDraw4 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionDraw4Controller, NumberAdditionDraw4Controller);

namespace {
constexpr int kStartNumber = 1;
}

Platform::Task<> NumberAdditionDraw4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    namespace Picker = NumberAdditionProblemPicker;
    const auto tasks = WorkNumberAddition3Master::LoadTableObject(m_masterTable);
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load(m_patternMasterTable);
    // The line starts at 1, so the hops can only start from a left number of 1 or more.
    std::vector<WorkNumberAddition1PatternMaster> onTheLine;
    for (const WorkNumberAddition1PatternMaster& row : problems->All())
        if (row.LeftNumber() >= kStartNumber) onTheLine.push_back(row);
    const Picker::Problems pool(std::move(onTheLine));
    const WorkNumberAddition1PatternMaster problem = Picker::Pick(tasks->All(), pool, setupData.TaskId());
    co_await m_coreController->SetupAsync(setupData, problem, kStartNumber);
}

}  // namespace MyProject::NumberAdditionDraw::NumberAdditionDraw4
