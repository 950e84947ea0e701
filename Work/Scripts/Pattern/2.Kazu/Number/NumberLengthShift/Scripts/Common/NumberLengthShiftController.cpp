#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLengthShift/Scripts/Common/NumberLengthShiftController.h"

#include <string>
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Master/Generated/Scripts/Runtime/WorkNumberLengthShift1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Scripts/Common/NumberLengthRows.h"

namespace MyProject::NumberLength {

PLATFORM_REGISTER_COMPONENT(NumberLengthShiftController, NumberLengthShiftController);

namespace {
// Slider units of the two-end ribbon.
constexpr int kSliderUnits = 100;
}  // namespace

Platform::Task<> NumberLengthShiftController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // One finger at a time while the work is on screen: two fingers on one ribbon would fight over its ends.
    m_multiTouchOff = std::make_unique<Platform::MultiTouchOffScope>();
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkRow& row = setupData.Row();
    m_variant = std::stoi(row.String("variant"));
    const auto& tasks = setupData.Tables().Get<WorkNumberLengthShift1Master>("tasks").All();
    setupData.Tables().CheckOnce([&] {
        NumberLengthRows::Check(row.Id(), row.TablePath("tasks"), NumberLengthRows::Family::Shiftable, m_variant,
                                NumberLengthRows::TasksOf(tasks, &WorkNumberLengthShift1Master::MaxLimit), static_cast<int>(m_colorTypes.size()),
                                HowToCountTypeNumberMasterTable::All());
    });
    const WorkNumberLengthShift1Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));
    m_units = task->MaxLimit();
    m_rate = kSliderUnits / m_units;
    m_answer = UsedPatternIds::Get(task->CorrectValues());
    m_isAnswered = false;
    SetupDrag(*task, setupData);
    co_return;
}

}  // namespace MyProject::NumberLength
