/*
 * Prepares the ribbon length works and holds the steps their variants share. SetupAsync reads the
 * variant and the task row, fills the common state and hands over to the drag, difference or
 * choice setup. MakeRibbons builds the column of coloured ribbons and scales the ruler to match.
 * PrepareCounting readies the unit count that PlayCountingAsync later plays, both through
 * m_counting, so preparing has to come first.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Scripts/Common/NumberLengthController.h"

#include <string>
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMastersExtras.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Master/Generated/Scripts/Runtime/WorkNumberLength1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Scripts/Common/NumberLengthRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Scripts/Common/NumberLengthSteps.h"

namespace MyProject::NumberLength {

PLATFORM_REGISTER_COMPONENT(NumberLengthController, NumberLengthController);

Platform::Task<> NumberLengthController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkRow& row = setupData.Row();
    // std::stoi throws when the text does not start with a number, so such a row stops the setup
    // here.
    m_variant = std::stoi(row.String("variant"));
    const auto& tasks = setupData.Tables().Get<WorkNumberLength1Master>("tasks").All();
    setupData.Tables().CheckOnce([&] {
        NumberLengthRows::Check(row.Id(), row.TablePath("tasks"), NumberLengthRows::Family::Fixed, m_variant,
                                NumberLengthRows::TasksOf(tasks, &WorkNumberLength1Master::MaxValue), static_cast<int>(m_colorTypes.size()),
                                HowToCountTypeNumberMasterTable::All());
    });
    const WorkNumberLength1Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, setupData.TaskId());
    // The task is dereferenced from here on, so a missing row stops the setup with the table path
    // and task id in the message.
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));
    // The shared state is set before the branch below, because MakeRibbons reads m_units for the
    // ribbon and ruler scale.
    m_units = task->MaxValue();
    m_isAnswered = false;
    // The longest-ribbon work draws its lengths instead of an answer.
    if (m_variant != 2) m_answer = UsedPatternIds::Get(task->CorrectValues());
    if (m_variant == 1 || m_variant == 3) SetupDrag(*task, setupData);
    else if (m_variant == 5) SetupDifference(*task, setupData);
    else SetupChoice(*task, setupData);
    co_return;
}

void NumberLengthController::PrepareCounting(int after, int count, bool withArrows) {
    // The arrow template is required only when arrows are asked for; without them a null pointer
    // is passed on purpose.
    if (withArrows && !m_arrowSpriteRendererSource) throw Platform::NullReferenceException("the counted units' arrow template");
    // With after 3 and count 2, the numbers stand over the fourth and fifth units.
    m_counting.Prepare(*m_numberLengthTable, m_correctNumberEffectSource.Get(), withArrows ? m_arrowSpriteRendererSource.Get() : nullptr, after, count);
}

void NumberLengthController::MakeRibbons(const std::vector<int>& lengths) {
    Platform::Slider* source = m_sliderSource.Get();
    if (!source) throw Platform::NullReferenceException("the ribbon template");
    const int count = static_cast<int>(lengths.size());
    // The positions are kept in a member, in the same order as m_ribbons and m_lengths, so one
    // index finds a ribbon, its length and its place.
    m_rowPositions = LayoutPositionCalculator::GetPositions(count, 1, m_sliderLayoutSpacing);
    m_ribbons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, m_rowPositions);
    m_lengths = lengths;
    // One colour is drawn per ribbon and read by the ribbon's index below, so the list must hold
    // at least count entries.
    const std::vector<CommonSpriteColorType> types = UsedColorTypes::UnusedElementsAtRandom(m_colorTypes, count);
    for (size_t i = 0; i < m_ribbons.size(); ++i) {
        SetColorComponentExtensionMethods::SetColor2(m_ribbons[i], CommonSpriteColorTypeExtensionMethods::GetColor(types[i]));
        // The maximum is set before the value, since a slider clamps its value to its range. With
        // 10 units, a length of 4 shows as 4 of 10.
        m_ribbons[i]->SetMaxValue(static_cast<float>(m_units));
        // Setting without notifying keeps value-changed listeners from taking this for a drag by
        // the child.
        m_ribbons[i]->SetValueWithoutNotify(static_cast<float>(lengths[i]));
    }
    // The ruler gets the same unit count as the sliders' maximum, so that ribbon ends and marks
    // share one scale.
    m_numberLengthTable->Setup(m_units);
}

Platform::Task<> NumberLengthController::PlayCountingAsync() { return m_counting.PlayAsync(this, m_tweenJumpSetting); }

}  // namespace MyProject::NumberLength
