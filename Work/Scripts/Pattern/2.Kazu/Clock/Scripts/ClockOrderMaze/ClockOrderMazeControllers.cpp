/*
 * Sets up four clock order mazes, by hours or five minutes on analog or digital clocks, each from
 * the task table named by its m_masterTable. A controller finds its task's row with FindRow,
 * builds the grid and the road from it, and calls Run, which clones the cells and hands them to
 * ClockOrderMaze::SetupAsync. That function gives every cell its time and voice callback, which
 * DoOnHit uses later when the cursor enters. The controllers are not coroutines themselves, so a
 * bad table throws straight out of SetupAsync and not through the returned task.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockOrderMaze/ClockOrderMazeControllers.h"

#include <optional>
#include <utility>
#include <vector>
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockOrderMazeMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/GridMazeData.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockOrderMaze/ClockOrderMaze.h"

namespace MyProject {

// The second name includes the namespace, because the short class name is not unique:
// ClockAnalogMaze has a cell class with a similar role, and the order maze cells must stay
// distinct from it.
PLATFORM_REGISTER_COMPONENT(ClockAnalogOrderMaze::ClockAnalogMazeCell, ClockAnalogOrderMazeClockAnalogMazeCell);
PLATFORM_REGISTER_COMPONENT(ClockDigitalOrderMaze::ClockDigitalMazeCell, ClockDigitalOrderMazeClockDigitalMazeCell);
PLATFORM_REGISTER_COMPONENT(ClockAnalogOrderMaze1Controller, ClockAnalogOrderMaze1Controller);
PLATFORM_REGISTER_COMPONENT(ClockAnalogOrderMaze2Controller, ClockAnalogOrderMaze2Controller);
PLATFORM_REGISTER_COMPONENT(ClockDigitalOrderMaze1Controller, ClockDigitalOrderMaze1Controller);
PLATFORM_REGISTER_COMPONENT(ClockDigitalOrderMaze2Controller, ClockDigitalOrderMaze2Controller);

namespace ClockAnalogOrderMaze {

void ClockAnalogMazeCell::Setup(const std::shared_ptr<Platform::Sprite>& sprite, ClockTime clockMaster, std::function<void()> onPlayVoice) {
    m_clockMaster = std::move(clockMaster);
    m_onPlayVoice = std::move(onPlayVoice);
    // Read the time through the member here: the parameter has been moved from and is empty by
    // now. The time passed in must not be null.
    m_clockSpriteRenderer->Setup(sprite, m_clockMaster->Hour(), m_clockMaster->Minute());
}

// Both checks let a cell be hit before Setup has run; it then still hops and checks. The voice
// callback only starts the playback, so the animations begin in the same call.
void ClockAnalogMazeCell::DoOnHit(Platform::Collider2D*) {
    if (m_onPlayVoice) m_onPlayVoice();
    if (m_clockMaster) m_clockSpriteRenderer->Play(*m_clockMaster);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(this);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(this);
}

}  // namespace ClockAnalogOrderMaze

namespace ClockDigitalOrderMaze {

// Unlike the analog cell, this one keeps no time: the renderer gets hour and minute here, and the
// voice callback carries its own copy of the time.
void ClockDigitalMazeCell::Setup(const std::shared_ptr<Platform::Sprite>& sprite, const ClockTime& clockMaster, std::function<void()> onPlayVoice) {
    m_onPlayVoice = std::move(onPlayVoice);
    m_clockSpriteRenderer->Setup(sprite, clockMaster->Hour(), clockMaster->Minute());
}

void ClockDigitalMazeCell::DoOnHit(Platform::Collider2D*) {
    if (m_onPlayVoice) m_onPlayVoice();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(this);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(this);
}

}  // namespace ClockDigitalOrderMaze

namespace {

using GridSequenceMazeCore::GridSequenceMazeCore1::MazeCellBase;

// The values follow the field order of Road. The last 1 only fills Hour, which hour roads never
// read.
ClockOrderMaze::Road HourRoad(int startHour, bool isHalfHour) { return {true, startHour, isHalfHour, 1}; }
// Takes the hour first, though Road holds it last: MinuteRoad(4, 20) starts at 4:20. Both are
// ints, so swapped arguments would still compile.
ClockOrderMaze::Road MinuteRoad(int hour, int startMinute) { return {false, startMinute, false, hour}; }

// The row of the task, every row of the table checked first.
template <class Row, class RoadOf>
Row FindRow(const std::string& tablePath, const WorkMixPatternSetupData& setupData, RoadOf roadOf) {
    const auto table = Row::LoadTableObject(tablePath);
    // One bad row stops every task of the table, not just its own, so a table error shows up
    // whichever task is opened.
    for (const Row& row : table->All()) ClockOrderMaze::Validate(row.Column(), row.Row(), roadOf(row), tablePath, row.TaskId());
    const Row* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(table->All(), setupData.TaskId());
    if (!row) throw Platform::InvalidOperationException(tablePath + ": no row for task id " + std::to_string(setupData.TaskId()));
    // Returned by value, because the pointer leads into a table that this function holds only
    // through a local.
    return *row;
}

template <class Cell, class Core>
Platform::Task<> Run(Platform::Component* owner, const WorkMixPatternSetupData& setupData, Core& core, Cell* source,
                     const NumberMaze1::GridMazeData& grid, const ClockOrderMaze::Road& road, bool isDigital, std::optional<float> overrideScale) {
    std::vector<Cell*> cells = GridSequenceMazeCore::GridSequenceMazeCore1::MazeCellBaseExtensionMethods::Clone(source, grid, core);
    // The lambda hides which cell class is used, so that the shared setup needs no template. It
    // copies the pointer list, as it may be called after Run has returned.
    auto setupCell = [cells](size_t i, const std::shared_ptr<Platform::Sprite>& face, const ClockTime& time, std::function<void()> onPlayVoice) {
        cells[i]->Setup(face, time, std::move(onPlayVoice));
    };
    // The base pointers keep the order of the cells, so index i means the same cell here and in
    // setupCell.
    return ClockOrderMaze::SetupAsync(owner, setupData, core, grid, std::vector<MazeCellBase*>(cells.begin(), cells.end()), road, isDigital,
                                      setupCell, overrideScale);
}

std::optional<float> DigitalScale(const NumberMaze1::GridMazeData& grid, float overrideScale) {
    // Only 3 columns by 2 rows gets the scale; 2 columns by 3 rows does not, and no value leaves
    // the choice to the core.
    return grid.Column() == 3 && grid.Row() == 2 ? std::optional<float>(overrideScale) : std::nullopt;
}

}  // namespace

Platform::Task<> ClockAnalogOrderMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The same lambda serves the check and the setup, so the road that is played is built exactly
    // as the one that was validated.
    auto roadOf = [](const WorkClockAnalogOrderMaze1Master& r) { return HourRoad(r.StartHour(), r.IsHalfHour()); };
    const auto row = FindRow<WorkClockAnalogOrderMaze1Master>(m_masterTable, setupData, roadOf);
    const NumberMaze1::GridMazeData grid = NumberMaze1::GridMazeData::Create(row);
    return Run(this, setupData, *m_coreController, m_mazeCellSource.Get(), grid, roadOf(row), false, std::nullopt);
}

Platform::Task<> ClockAnalogOrderMaze2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto roadOf = [](const WorkClockAnalogOrderMaze2Master& r) { return MinuteRoad(r.Hour(), r.StartMinute()); };
    const auto row = FindRow<WorkClockAnalogOrderMaze2Master>(m_masterTable, setupData, roadOf);
    // The grid is built only after the whole table has passed, so its sides are at least 2.
    const NumberMaze1::GridMazeData grid = NumberMaze1::GridMazeData::Create(row);
    return Run(this, setupData, *m_coreController, m_mazeCellSource.Get(), grid, roadOf(row), false, std::nullopt);
}

Platform::Task<> ClockDigitalOrderMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto roadOf = [](const WorkClockDigitalOrderMaze1Master& r) { return HourRoad(r.StartHour(), r.IsHalfHour()); };
    const auto row = FindRow<WorkClockDigitalOrderMaze1Master>(m_masterTable, setupData, roadOf);
    const NumberMaze1::GridMazeData grid = NumberMaze1::GridMazeData::Create(row);
    // The flag picks the digital face loader and must agree with the type of the cell source.
    return Run(this, setupData, *m_coreController, m_mazeCellSource.Get(), grid, roadOf(row), true, DigitalScale(grid, m_overrideScale));
}

Platform::Task<> ClockDigitalOrderMaze2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto roadOf = [](const WorkClockDigitalOrderMaze2Master& r) { return MinuteRoad(r.Hour(), r.StartMinute()); };
    const auto row = FindRow<WorkClockDigitalOrderMaze2Master>(m_masterTable, setupData, roadOf);
    const NumberMaze1::GridMazeData grid = NumberMaze1::GridMazeData::Create(row);
    return Run(this, setupData, *m_coreController, m_mazeCellSource.Get(), grid, roadOf(row), true, DigitalScale(grid, m_overrideScale));
}

}  // namespace MyProject
