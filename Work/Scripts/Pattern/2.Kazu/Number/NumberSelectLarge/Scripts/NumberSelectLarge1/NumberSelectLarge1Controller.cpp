/*
 * Runs a task in which the child taps the largest or smallest of several number balloons.
 * SetupAsync checks the tables, draws the numbers, works out the right one and builds a balloon
 * for each, with a click handler that starts AnswerAsync. AnswerAsync compares the tapped number
 * with the stored right one and, on a match, waits and reports the answer to the scene. The scene
 * pointer and the right number are set before any handler is attached.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectLarge/Scripts/NumberSelectLarge1/NumberSelectLarge1Controller.h"
#include <algorithm>
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectLarge/Master/Generated/WorkNumberSelectLargeMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectLarge/Scripts/Common/NumberBalloonAnswer.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectLarge/Scripts/Common/NumberSelectLargeRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectLarge/Scripts/NumberSelectLarge1/UsedNumberButtonColorManager.h"

namespace MyProject::NumberSelectLarge1 {

PLATFORM_REGISTER_COMPONENT(NumberSelectLarge1Controller, NumberSelectLarge1Controller);

using NumberSelectOrderSmall2::NumberBalloon;

Platform::Task<> NumberSelectLarge1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A coroutine frame keeps only the reference of a reference parameter, so a copy is held here
    // for the whole body.
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    const auto& table = setup.Tables().Get<WorkNumberSelectLarge1Master>("tasks");
    const auto& numberTable = setup.Tables().Get<WorkNumberBeginnerPatternMaster>("numbers");
    // Stands before the row look-ups, so that a bad table is reported by table and task and not by
    // a failure further down.
    setup.Tables().CheckOnce([&] {
        NumberSelectLargeRows::Check(setup.Row().TablePath("tasks"), table.All(), setup.Row().TablePath("numbers"), numberTable.All(), m_maxColumnRowData.Data());
    });
    const auto& row = TaskTable::TaskRow(table.All(), setup);
    const auto& pool = TaskTable::TaskRow(numberTable.All(), setup, "numbers");
    // The direction comes from the parity of the id alone: task 7 asks for the larger number, task
    // 8 for the smaller.
    const bool isLarge = setup.TaskId() % 2 == 1;

    m_numbers = Sorvel::EnumerableExtensionMethods::RandomElements(pool.Numbers(), row.ChoiceCount());
    // Taken from the drawn numbers and not from the pool: if {2, 5, 9} yields 2 and 5, the larger
    // is 5. The list must not be empty, which the checked count of at least 2 provides for.
    m_correctNumber = isLarge ? std::ranges::max(m_numbers) : std::ranges::min(m_numbers);
    // The number actually drawn sizes the colours, the layout and the balloons alike, so index i
    // means the same balloon in each list.
    const int count = static_cast<int>(m_numbers.size());
    const std::vector<Platform::Color> colors = UsedNumberButtonColorManager::GetColors(count);
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::Load(count, m_maxColumnRowData.Data());
    m_balloons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_numberBalloonSource.Get(), count, layout->GetLocalPositions(m_layoutSpacings));
    for (size_t i = 0; i < m_balloons.size(); ++i) {
        NumberBalloon* balloon = m_balloons[i];
        const int number = m_numbers[i];
        // The balloon and its number are captured by value because both locals end with the loop
        // pass. The handler does not wait for the answer task.
        balloon->Setup(number, colors[i], [this, balloon, number] { AnswerAsync(balloon, number).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_balloons);
    // Two balloons take the comparative and three or more the superlative, so an odd task reads
    // "larger" with 2 and "largest" with 3.
    const char* titleCase = count <= 2 ? (isLarge ? "larger" : "smaller") : (isLarge ? "largest" : "smallest");
    setup.SetRowTitle(titleCase, {});
    co_return;
}

Platform::Task<> NumberSelectLarge1Controller::AnswerAsync(NumberBalloon* balloon, int number) {
    // Lives in the coroutine frame: a wrong tap releases it at once, a right one holds it through
    // the delay and the scene's answer.
    auto block = TapBlocker::Block("NumberSelectLarge1.Answer");
    if (!NumberSelectLargeRows::JudgeBalloon(this, m_scene, balloon, number, number == m_correctNumber)) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::NumberSelectLarge1
