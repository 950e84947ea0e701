/*
 * Shows a table in which one cell carries a false number and waits for a tap on that cell. The
 * false number exists just as text: m_counts keeps the true value, which a right answer uses to
 * correct the cell after its shapes have been counted. SetupAsync chooses m_wrongCell, and
 * AnswerAsync compares the tapped cell's index with it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/NumberTable2/NumberTable2Controller.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"

namespace MyProject::NumberTable::NumberTable2 {

PLATFORM_REGISTER_COMPONENT(NumberTable2Controller, NumberTable2Controller);

namespace {
const std::vector<int> kCells{0, 1, 2, 3};
}  // namespace

// Picks at random among the neighbours above 0: a true count of 4 gives 3 or 5, while 1 leaves 2
// as the sole candidate.
int NumberTable2Controller::WrongCount(int trueCount) {
    std::vector<int> near;
    for (int n : {trueCount - 1, trueCount + 1})
        if (n > 0) near.push_back(n);
    return Sorvel::EnumerableExtensionMethods::ElementAtRandom(near);
}

Platform::Task<> NumberTable2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The coroutine still uses the data after LoadAsync, when the caller's reference may no longer
    // be valid, so it works on its own copy.
    const WorkMixPatternSetupData data = setupData;
    Open(data, {.hasField = true});
    BuildShapeList();
    m_wrongCell = UsedValuesStatic::Get(kCells);
    const int wrongCount = WrongCount(m_counts[static_cast<size_t>(m_wrongCell)]);
    BuildTable();
    BuildField();
    co_await LoadAsync();
    ShowTable();
    ButtonEventExtensionMethods::SetOnClick2(m_countCells, std::function<void(int)>([this](int cell) { AnswerAsync(cell).Forget(); }));
    // Written after ShowTable, so the false number is the last text this method gives the cell.
    SetTextComponentExtensionMethods::SetText2(m_countCells[static_cast<size_t>(m_wrongCell)], wrongCount);
    ShowField();
    MoveScaleParentChildren();
    ScaleField();
    data.SetRowTitle({});
}

Platform::Task<> NumberTable2Controller::AnswerAsync(int cell) {
    // Held in a local until the coroutine ends, so it spans the whole correct sequence as well as
    // the early return.
    auto block = TapBlocker::Block();
    const bool isCorrect = cell == m_wrongCell;
    SetTextComponent* tapped = m_countCells[static_cast<size_t>(cell)];
    m_workVoicePlayer->Stop();
    PlayFeedback(isCorrect, {tapped});
    if (!isCorrect) co_return;
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(tapped);
    SetColorComponentExtensionMethods::MarkAsRed2(tapped);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await ReadCellAsync(m_wrongCell);
    co_await CountShapesAsync(m_wrongCell);
    // The true number replaces the false one after the shapes have been counted, so the child sees
    // the reason before the correction.
    SetTextComponentExtensionMethods::SetText2(tapped, m_counts[static_cast<size_t>(m_wrongCell)]);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(tapped);
    co_await AnswerAfterDelayAsync();
}

}  // namespace MyProject::NumberTable::NumberTable2
