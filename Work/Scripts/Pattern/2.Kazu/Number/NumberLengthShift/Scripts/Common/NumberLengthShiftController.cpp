/*
 * Sets up a ruler-and-ribbon task from its table row and supplies the staggered ribbons for the
 * works that show several. SetupAsync reads the variant, finds the task by id, fixes the ruler
 * length, slider rate and answer, and then hands over to one of three setups, which read those
 * fields. MakeRibbons fills m_places, m_lengths, m_rowPositions and m_ribbons under one common
 * index, so a tapped index finds its length and its marks. SlideToZeroAsync later uses the same
 * places to bring each ribbon to mark 0, so it needs MakeRibbons to have run.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLengthShift/Scripts/Common/NumberLengthShiftController.h"

#include <string>
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Master/Generated/Scripts/Runtime/WorkNumberLengthShift1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Scripts/Common/NumberLengthRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLengthShift/Scripts/Common/StaggeredPlacement.h"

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
    // std::stoi throws on text without a leading number, so a bad variant stops the setup before a
    // task is looked up.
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
    // Slider units in one ruler unit, by integer division: 20 units give 5, 30 give 3. The ruler
    // has to have 1 to 100 units, since JudgeDragAsync divides by this rate.
    m_rate = kSliderUnits / m_units;
    m_isAnswered = false;
    // The longest-ribbon work draws its lengths instead of an answer.
    if (m_variant != 2) m_answer = UsedPatternIds::Get(task->CorrectValues());
    // Variants 2 and 4, and any number not named here, go to SetupChoice. For variant 2 that
    // method sets m_answer itself, once the lengths are drawn.
    if (m_variant == 1 || m_variant == 3) SetupDrag(*task, setupData);
    else if (m_variant == 5) SetupDifference(*task, setupData);
    else SetupChoice(*task, setupData);
    co_return;
}

void NumberLengthShiftController::MakeRibbons(const std::vector<int>& lengths) {
    Platform::RangeSlider* source = m_sliderSource.Get();
    if (!source) throw Platform::NullReferenceException("the ribbon template");
    m_places = StaggeredPlacement::Place(lengths, m_units);
    // Place returns the ribbons shuffled, so the lengths are taken back from the pairs; the order
    // of the parameter no longer matches the ribbons.
    m_lengths.clear();
    for (auto [start, end] : m_places) m_lengths.push_back(end - start);
    const int count = static_cast<int>(lengths.size());
    m_rowPositions = LayoutPositionCalculator::GetPositions(count, 1, m_sliderLayoutSpacing);
    m_ribbons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, m_rowPositions);
    const std::vector<CommonSpriteColorType> types = UsedColorTypes::UnusedElementsAtRandom(m_colorTypes, count);
    for (size_t i = 0; i < m_ribbons.size(); ++i) {
        SetColorComponentExtensionMethods::SetColor2(m_ribbons[i], CommonSpriteColorTypeExtensionMethods::GetColor(types[i]));
        m_ribbons[i]->SetUpperLimit(static_cast<float>(m_units));
        // These sliders count in ruler units, not in m_rate steps like the dragged ribbon, so the
        // marks go in unscaled.
        m_ribbons[i]->SetValuesWithoutNotify(static_cast<float>(m_places[i].first), static_cast<float>(m_places[i].second));
    }
    m_numberLengthTable->Setup(m_units);
}

Platform::Task<> NumberLengthShiftController::SlideToZeroAsync() {
    const float unit = m_numberLengthTable->ScaleLayoutSpacing();
    std::vector<float> xs;
    // The whole node moves and the slider values stay: a ribbon from 3 to 7 goes to x = -3 units,
    // which puts its drawn start on mark 0.
    for (auto [start, end] : m_places) xs.push_back(-unit * static_cast<float>(start));
    Platform::Sequence slide = Platform::Sequence::Create();
    SequenceExtensionMethods::DOLayoutPositionX(slide, SequenceExtensionMethods::Nodes(m_ribbons), xs);
    co_await TweenAddToExtensionMethods::AddTo(slide, this);
}

}  // namespace MyProject::NumberLength
