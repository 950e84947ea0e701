/*
 * Sets up the clock order mazes whose step, an hour or five minutes, is chosen by the work row and
 * not by the controller class. DrawRoad picks the row type for that step, Draw checks the task
 * table and returns the grid and road, and Run clones the cells and starts
 * ClockOrderMaze::SetupAsync. The analog and digital controllers differ in their row types, cell
 * class, face loader flag and scale.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockOrderMaze/ClockOrderMazeCoreControllers.h"

#include <optional>
#include <utility>
#include <vector>
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockOrderMazeMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Data/GridMazeData.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockOrderMaze/ClockOrderMaze.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockRowTable.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockAnalogOrderMaze::ClockAnalogMazeCell, ClockAnalogOrderMazeClockAnalogMazeCell);
PLATFORM_REGISTER_COMPONENT(ClockDigitalOrderMaze::ClockDigitalMazeCell, ClockDigitalOrderMazeClockDigitalMazeCell);
PLATFORM_REGISTER_COMPONENT(ClockAnalogOrderMazeCoreController, ClockAnalogOrderMazeCoreController);
PLATFORM_REGISTER_COMPONENT(ClockDigitalOrderMazeCoreController, ClockDigitalOrderMazeCoreController);

namespace ClockAnalogOrderMaze {

void ClockAnalogMazeCell::Setup(const std::shared_ptr<Platform::Sprite>& sprite, ClockTime clockMaster, std::function<void()> onPlayVoice) {
    m_clockMaster = std::move(clockMaster);
    m_onPlayVoice = std::move(onPlayVoice);
    // The parameter is empty after the move above, so the hour and minute must come from the
    // member.
    m_clockSpriteRenderer->Setup(sprite, m_clockMaster->Hour(), m_clockMaster->Minute());
}

// The time is kept from Setup for this moment, when the renderer needs it again to play the
// numerals. The checks skip voice and numerals on a cell that was never set up.
void ClockAnalogMazeCell::DoOnHit(Platform::Collider2D*) {
    if (m_onPlayVoice) m_onPlayVoice();
    if (m_clockMaster) m_clockSpriteRenderer->Play(*m_clockMaster);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(this);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(this);
}

}  // namespace ClockAnalogOrderMaze

namespace ClockDigitalOrderMaze {

// Needs a time that is not null, but does not store it: nothing in DoOnHit reads it, and the voice
// callback holds its own.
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

// Hour is a filler here, since TimeOf reads it for minute roads only.
ClockOrderMaze::Road HourRoad(int startHour, bool isHalfHour) { return {true, startHour, isHalfHour, 1}; }
ClockOrderMaze::Road MinuteRoad(int hour, int startMinute) { return {false, startMinute, false, hour}; }

// The task's row of the row's "tasks" table and its road, every row of the table checked first.
template <class Row, class RoadOf>
std::pair<NumberMaze1::GridMazeData, ClockOrderMaze::Road> Draw(const WorkMixPatternSetupData& setupData, RoadOf roadOf) {
    // The path goes into the check so that an error names the table as well as the task.
    const Row& row = ClockRowTable::TaskRow<Row>(setupData, [&roadOf](const Row& r, const std::string& path) {
        ClockOrderMaze::Validate(r.Column(), r.Row(), roadOf(r), path, r.TaskId());
    });
    // Grid and road are both made from the row here, so callers never need to hold on to the row
    // or know its type.
    return {NumberMaze1::GridMazeData::Create(row), roadOf(row)};
}

// A face's hour or minute rows, by the row's step.
template <class HourRow, class MinuteRow>
std::pair<NumberMaze1::GridMazeData, ClockOrderMaze::Road> DrawRoad(const WorkMixPatternSetupData& setupData) {
    // Any step other than five_minutes falls through to the hour rows. The title does not read
    // this key again: it follows the road's IsHours, so choosing the row type here also settles
    // the title's case.
    if (setupData.Row().Is("steps", "five_minutes"))
        return Draw<MinuteRow>(setupData, [](const MinuteRow& r) { return MinuteRoad(r.Hour(), r.StartMinute()); });
    return Draw<HourRow>(setupData, [](const HourRow& r) { return HourRoad(r.StartHour(), r.IsHalfHour()); });
}

template <class Cell, class Core>
Platform::Task<> Run(Platform::Component* owner, const WorkMixPatternSetupData& setupData, Core& core, Cell* source,
                     const NumberMaze1::GridMazeData& grid, const ClockOrderMaze::Road& road, bool isDigital, std::optional<float> overrideScale) {
    std::vector<Cell*> cells = GridSequenceMazeCore::GridSequenceMazeCore1::MazeCellBaseExtensionMethods::Clone(source, grid, core);
    // The cell list is captured by value because the setup may still be filling cells after Run
    // has returned; a reference to the local would then dangle.
    auto setupCell = [cells](size_t i, const std::shared_ptr<Platform::Sprite>& face, const ClockTime& time, std::function<void()> onPlayVoice) {
        cells[i]->Setup(face, time, std::move(onPlayVoice));
    };
    return ClockOrderMaze::SetupAsync(owner, setupData, core, grid, std::vector<MazeCellBase*>(cells.begin(), cells.end()), road, isDigital,
                                      setupCell, overrideScale);
}

std::optional<float> DigitalScale(const NumberMaze1::GridMazeData& grid, float overrideScale) {
    // Columns and rows are not interchangeable: 3 by 2 gets the override, while 2 by 3 and larger
    // grids get none.
    return grid.Column() == 3 && grid.Row() == 2 ? std::optional<float>(overrideScale) : std::nullopt;
}

}  // namespace

Platform::Task<> ClockAnalogOrderMazeCoreController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The hour row type comes first and the minute one second, as DrawRoad expects.
    const auto [grid, road] = DrawRoad<WorkClockAnalogOrderMaze1Master, WorkClockAnalogOrderMaze2Master>(setupData);
    // Grid and road are locals, which is enough because the shared setup takes its own copies.
    return Run(this, setupData, *m_coreController, m_mazeCellSource.Get(), grid, road, false, std::nullopt);
}

Platform::Task<> ClockDigitalOrderMazeCoreController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const auto [grid, road] = DrawRoad<WorkClockDigitalOrderMaze1Master, WorkClockDigitalOrderMaze2Master>(setupData);
    // The scale depends on the drawn grid, so it can be worked out only after DrawRoad.
    return Run(this, setupData, *m_coreController, m_mazeCellSource.Get(), grid, road, true, DigitalScale(grid, m_overrideScale));
}

}  // namespace MyProject
