/*
 * Builds a two-choice question from the task table and the problem table. The task row supplies a
 * total, and that one total then selects both the right addition and the near miss, which go to
 * the core controller together.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToTwenty/NumberAdditionUpToTwenty3/NumberAdditionUpToTwenty3Controller.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"

namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty3 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionUpToTwenty3Controller, NumberAdditionUpToTwenty3Controller);

Platform::Task<> NumberAdditionUpToTwenty3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    namespace Picker = NumberAdditionProblemPicker;
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(m_masterTable);
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load(m_patternMasterTable);
    // Drawn once and used for both picks, because a second draw could give another total. With 15,
    // the correct row makes 15 and the incorrect one 14 or 16.
    const int total = Picker::DrawPatternId(Picker::FindTaskRow(tasks->All(), setupData.TaskId()).PatternIds());
    const WorkNumberAddition1PatternMaster& correct = Picker::PickByTotal(*problems, total);
    const WorkNumberAddition1PatternMaster& incorrect = Picker::PickNearTotal(*problems, total);
    // The tables are locals of the coroutine, so they outlive this await.
    co_await m_coreController->SetupAsync(setupData, correct, incorrect);
}

}  // namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty3
