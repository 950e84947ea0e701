/*
 * Prepares a yes-or-no question by drawing a total and showing either a problem that makes it or
 * one that just misses it. It reads its two tables itself instead of using the shared picker
 * asset, and the core controller receives both the problem and the asked total.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToTwenty/NumberAdditionUpToTwenty2/NumberAdditionUpToTwenty2Controller.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"

namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty2 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionUpToTwenty2Controller, NumberAdditionUpToTwenty2Controller);

Platform::Task<> NumberAdditionUpToTwenty2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    namespace Picker = NumberAdditionProblemPicker;
    // Both tables stay in locals of the coroutine frame because the chosen problem refers into
    // them until the final await ends.
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(m_masterTable);
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load(m_patternMasterTable);
    const int total = Picker::DrawPatternId(Picker::FindTaskRow(tasks->All(), setupData.TaskId()).PatternIds());
    // Both are drawn every time; a missing neighbour only fails the task whose coin shows it.
    const WorkNumberAddition1PatternMaster& exact = Picker::PickByTotal(*problems, total);
    const WorkNumberAddition1PatternMaster* near = Picker::FindNearTotal(*problems, total);
    const bool showExact = Sorvel::RandomUtils::FalseOrTrue();
    if (!showExact && !near)
        throw Platform::InvalidOperationException("addition work up to twenty: no problem next to the total " + std::to_string(total));
    // The asked total is passed separately, since the problem's own may differ: for 13, the near
    // problem makes 12 or 14.
    co_await m_coreController->SetupAsync(setupData, showExact ? exact : *near, total);
}

}  // namespace MyProject::NumberAdditionUpToTwenty::NumberAdditionUpToTwenty2
