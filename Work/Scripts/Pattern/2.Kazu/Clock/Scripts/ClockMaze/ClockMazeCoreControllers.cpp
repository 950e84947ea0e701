/*
 * Runs the clock mazes with one analog and one digital controller, where the row's "asks" picks
 * the kind of problem. The problem and its grid are drawn first, from tables reached through the
 * setup data, and are then passed to a coroutine that no longer needs the row type. It clones the
 * cells, loads one face, gives the cells their times, sets the title and awaits the maze core. The
 * cells keep their time from Setup on and answer a hit with sound and animations.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockMaze/ClockMazeCoreControllers.h"

#include <utility>
#include <vector>
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockMazeMasters.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/Master/SeMaster/SeType.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockSpriteLoader.h"
#include "Work/Scripts/Common/Common/Data/UsedWorkGridMaze1PatternMaster.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockMaze/ClockMaze.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockRowTable.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockAnalogMaze::ClockAnalogMazeCell, ClockAnalogMazeClockAnalogMazeCell);
PLATFORM_REGISTER_COMPONENT(ClockDigitalMaze::ClockDigitalMazeCell, ClockDigitalMazeClockDigitalMazeCell);
PLATFORM_REGISTER_COMPONENT(ClockAnalogMazeCoreController, ClockAnalogMazeCoreController);
PLATFORM_REGISTER_COMPONENT(ClockDigitalMazeCoreController, ClockDigitalMazeCoreController);

namespace ClockAnalogMaze {

// Needs a time that is not null; it stays in the cell for the hit handler.
void ClockAnalogMazeCell::Setup(const std::shared_ptr<Platform::Sprite>& sprite, ClockTime clockMaster) {
    m_clockMaster = std::move(clockMaster);
    // The parameter is empty after the move, so the time is read from the member.
    m_clockSpriteRenderer->Setup(sprite, m_clockMaster->Hour(), m_clockMaster->Minute());
}

void ClockAnalogMazeCell::DoOnHit(Platform::Collider2D*) {
    SeTypeExtensionMethods::Play(SeType::POCO);
    // Cells are cloned before the face is awaited and get their time after it, so a cell may still
    // be without one.
    if (m_clockMaster) m_clockSpriteRenderer->Play(*m_clockMaster);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(this);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(this);
}

}  // namespace ClockAnalogMaze

namespace ClockDigitalMaze {

void ClockDigitalMazeCell::Setup(const std::shared_ptr<Platform::Sprite>& sprite, ClockTime clockMaster) {
    m_clockMaster = std::move(clockMaster);
    m_clockSpriteRenderer->Setup(sprite, m_clockMaster->Hour(), m_clockMaster->Minute());
}

// The stored time is not used here: the digital clock renderer is left as it is on a hit.
void ClockDigitalMazeCell::DoOnHit(Platform::Collider2D*) {
    SeTypeExtensionMethods::Play(SeType::POCO);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(this);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(this);
}

}  // namespace ClockDigitalMaze

namespace {

// The task's row of the row's "tasks" table; every row checked, and every grid size stored, first.
template <class Row>
const Row& TaskRow(const WorkMixPatternSetupData& setupData, const WorkGridMaze1PatternMasterTableObject& grids) {
    return ClockRowTable::TaskRow<Row>(setupData, [&grids](const Row& row, const std::string& path) {
        // The row's own values are checked before its grid size, so a row wrong in both is
        // reported for its values.
        ClockMaze::Validate(row, path);
        try {
            // Asked for the sake of its exception alone, which is replaced by one that names the
            // table, the task and the size.
            grids.GetPatternMasters(row);
        } catch (const Platform::InvalidOperationException&) {
            throw Platform::InvalidOperationException(path + " task " + std::to_string(row.TaskId()) + ": no stored grid of " +
                                                      std::to_string(row.Column()) + " by " + std::to_string(row.Row()));
        }
    });
}

// All row types end in the same pair, which is what lets a single RunAsync serve every kind of
// maze. The grid is handed on as a bare pointer that owns nothing, so the tables behind setupData
// must outlive the run.
template <class Row>
std::pair<ClockMaze::Problem, const WorkGridMaze1PatternMaster*> Draw(const WorkMixPatternSetupData& setupData) {
    const auto& grids = setupData.Tables().GetObject<WorkGridMaze1PatternMasterTableObject>("grids");
    const Row& row = TaskRow<Row>(setupData, grids);
    const WorkGridMaze1PatternMaster* grid = UsedWorkGridMaze1PatternMaster::Get(grids.GetPatternMasters(row));
    return {ClockMaze::Create(row, *grid), grid};
}

// The hour maze is the fallback: a row whose "asks" is none of the three words gets it without an
// error.
std::pair<ClockMaze::Problem, const WorkGridMaze1PatternMaster*> DrawAnalog(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    if (row.Is("asks", "minutes")) return Draw<WorkClockAnalogMaze2Master>(setupData);
    if (row.Is("asks", "long_hand")) return Draw<WorkClockAnalogMaze3Master>(setupData);
    if (row.Is("asks", "short_hand")) return Draw<WorkClockAnalogMaze4Master>(setupData);
    return Draw<WorkClockAnalogMaze1Master>(setupData);
}

// A digital face has no hands to ask for, so minutes are the one special case and everything else
// gives the hour maze.
std::pair<ClockMaze::Problem, const WorkGridMaze1PatternMaster*> DrawDigital(const WorkMixPatternSetupData& setupData) {
    if (setupData.Row().Is("asks", "minutes")) return Draw<WorkClockDigitalMaze2Master>(setupData);
    return Draw<WorkClockDigitalMaze1Master>(setupData);
}

// What the analog and digital mazes share: the cells cloned over the grid and drawn with one face.
template <class Cell>
Platform::Task<> RunAsync(Platform::Component* owner, const WorkMixPatternSetupData& setupData, GridMazeCore::GridMazeCore1::GridMazeCore1Controller* core,
                          Cell* source, std::pair<ClockMaze::Problem, const WorkGridMaze1PatternMaster*> drawn, bool isDigital) {
    // The drawn pair was passed by value and sits in the coroutine's frame, so the problem can be
    // moved out and still be there after the awaits.
    const ClockMaze::Problem problem = std::move(drawn.first);
    const WorkGridMaze1PatternMaster& grid = *drawn.second;
    // The grid fills the row's place as well, since no task row reaches this function.
    std::vector<Cell*> cells = GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(source, grid, grid, *core);
    const auto faces = isDigital ? co_await ClockDigitalSpriteLoader::LoadSpriteAtRandomAsync(owner, 1)
                                 : co_await ClockSpriteLoader::LoadSpriteAtRandomAsync(owner, 1, 1);
    // Cell i gets time i. Surplus times would go unnoticed, but a missing one makes at() throw.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(faces.at(0), problem.Cells.at(i));
    TweenSequenceInExtensionMethods::TweenSequenceIn(cells);
    // The title case comes from the problem, not from "asks": hour and minute mazes both use
    // "time", and just the two hand mazes have cases of their own.
    setupData.SetRowTitle(problem.TitleCase, problem.TitleValues);
    // Awaited last, so the core receives cells that already have their times, and this task ends
    // when the core's setup does.
    co_await core->SetupAsync(setupData, grid, std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()));
}

}  // namespace

// The draw is an argument, so it is finished before RunAsync starts. A faulty table therefore
// throws from this call, before any cell is cloned.
Platform::Task<> ClockAnalogMazeCoreController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    return RunAsync(this, setupData, m_coreController.Get(), m_mazeCellSource.Get(), DrawAnalog(setupData), false);
}
// The flag has to be true for digital cells, as it alone decides which face loader is used.
Platform::Task<> ClockDigitalMazeCoreController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    return RunAsync(this, setupData, m_coreController.Get(), m_mazeCellSource.Get(), DrawDigital(setupData), true);
}

}  // namespace MyProject
