/*
 * Runs six clock maze patterns, four with analog and two with digital faces. Each controller hands
 * its row type, its cell to copy and its table paths to one shared coroutine. That coroutine loads
 * and checks the tables, draws the problem, clones the cells over the grid, gives them their times
 * once a clock face is loaded, and ends by awaiting the maze core. A cell keeps its time from
 * Setup on, and its hit handler gives the sound and the animations.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockMaze/ClockMazeControllers.h"

#include <utility>
#include <vector>
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockMazeMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/SeMaster/SeType.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockSpriteLoader.h"
#include "Work/Scripts/Common/Common/Data/UsedWorkGridMaze1PatternMaster.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockMaze/ClockMaze.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockAnalogMaze::ClockAnalogMazeCell, ClockAnalogMazeClockAnalogMazeCell);
PLATFORM_REGISTER_COMPONENT(ClockDigitalMaze::ClockDigitalMazeCell, ClockDigitalMazeClockDigitalMazeCell);
PLATFORM_REGISTER_COMPONENT(ClockAnalogMaze1Controller, ClockAnalogMaze1Controller);
PLATFORM_REGISTER_COMPONENT(ClockAnalogMaze2Controller, ClockAnalogMaze2Controller);
PLATFORM_REGISTER_COMPONENT(ClockAnalogMaze3Controller, ClockAnalogMaze3Controller);
PLATFORM_REGISTER_COMPONENT(ClockAnalogMaze4Controller, ClockAnalogMaze4Controller);
PLATFORM_REGISTER_COMPONENT(ClockDigitalMaze1Controller, ClockDigitalMaze1Controller);
PLATFORM_REGISTER_COMPONENT(ClockDigitalMaze2Controller, ClockDigitalMaze2Controller);

namespace ClockAnalogMaze {

// The time must not be null, as it is read at once. It is also kept, because the hit handler needs
// it later.
void ClockAnalogMazeCell::Setup(const std::shared_ptr<Platform::Sprite>& sprite, ClockTime clockMaster) {
    m_clockMaster = std::move(clockMaster);
    // Reads the member, not the parameter, which was emptied by the move above.
    m_clockSpriteRenderer->Setup(sprite, m_clockMaster->Hour(), m_clockMaster->Minute());
}

void ClockAnalogMazeCell::DoOnHit(Platform::Collider2D*) {
    SeTypeExtensionMethods::Play(SeType::POCO);
    // A cell exists before it has a time: it is cloned first and set up after the face has loaded.
    // Until then there is no time to play.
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

// Unlike the analog cell, this one plays nothing on its clock renderer, so a hit needs no stored
// time and no null check.
void ClockDigitalMazeCell::DoOnHit(Platform::Collider2D*) {
    SeTypeExtensionMethods::Play(SeType::POCO);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(this);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(this);
}

}  // namespace ClockDigitalMaze

namespace {

// Every row checked, and every grid size stored, before the task's row is used.
template <class Row>
Row FindRow(const std::string& tablePath, const WorkGridMaze1PatternMasterTableObject& grids, const WorkMixPatternSetupData& setupData) {
    // The whole table is checked, so a faulty row stops the work even when the task asked for is a
    // different one.
    const auto table = Row::LoadTableObject(tablePath);
    for (const Row& row : table->All()) {
        ClockMaze::Validate(row, tablePath);
        // Called just for the exception it throws when no grid fits; the result is dropped. The
        // new exception adds the table, the task and the size, columns first: 5 columns and 4 rows
        // read "5 by 4".
        try {
            grids.GetPatternMasters(row);
        } catch (const Platform::InvalidOperationException&) {
            throw Platform::InvalidOperationException(tablePath + " task " + std::to_string(row.TaskId()) + ": no stored grid of " +
                                                      std::to_string(row.Column()) + " by " + std::to_string(row.Row()));
        }
    }
    const Row* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(table->All(), setupData.TaskId());
    if (!row) throw Platform::InvalidOperationException(tablePath + ": no row for task id " + std::to_string(setupData.TaskId()));
    // Returned as a copy, so the caller's row does not depend on the table handle, which goes out
    // of scope here.
    return *row;
}

template <class Row, class Cell>
Platform::Task<> RunAsync(Platform::Component* owner, const WorkMixPatternSetupData& setupData, GridMazeCore::GridMazeCore1::GridMazeCore1Controller* core,
                          Cell* source, std::string tablePath, std::string gridsPath, bool isDigital) {
    // The paths are taken by value and live in the coroutine's frame, but setupData is a reference
    // used again after the awaits, so it has to stay alive until the task ends. This local handle
    // to the grids likewise lasts until then, as grid below is used to the end.
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load(gridsPath);
    const Row row = FindRow<Row>(tablePath, *grids, setupData);
    const WorkGridMaze1PatternMaster& grid = *UsedWorkGridMaze1PatternMaster::Get(grids->GetPatternMasters(row));
    ClockMaze::Problem problem = ClockMaze::Create(row, grid);
    std::vector<Cell*> cells = GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(source, row, grid, *core);
    // Just the loader of the chosen branch runs. One face is loaded for the whole maze, so cells
    // differ by their times and not by their look.
    const auto faces = isDigital ? co_await ClockDigitalSpriteLoader::LoadSpriteAtRandomAsync(owner, 1)
                                 : co_await ClockSpriteLoader::LoadSpriteAtRandomAsync(owner, 1, 1);
    // Times are matched to cells by index, so both lists must be in cell order. Fewer times than
    // cells makes at() throw.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(faces.at(0), problem.Cells.at(i));
    TweenSequenceInExtensionMethods::TweenSequenceIn(cells);
    setupData.SetTitleText(problem.Title, problem.Voices);
    // The core comes last, when all cells have their times. It takes base class pointers, and a
    // vector of Cell* does not convert by itself, so a new one is built from the range.
    co_await core->SetupAsync(setupData, grid, std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()));
}

}  // namespace

// The row type is named here and the cell type follows from the source cell. The cells differ in
// the hour.
Platform::Task<> ClockAnalogMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    return RunAsync<WorkClockAnalogMaze1Master>(this, setupData, m_coreController.Get(), m_mazeCellSource.Get(), m_masterTable, m_gridPatternMasterTable, false);
}
// The cells share one hour and differ in the minute.
Platform::Task<> ClockAnalogMaze2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    return RunAsync<WorkClockAnalogMaze2Master>(this, setupData, m_coreController.Get(), m_mazeCellSource.Get(), m_masterTable, m_gridPatternMasterTable, false);
}
// The long hand is asked, so the hour may differ from cell to cell.
Platform::Task<> ClockAnalogMaze3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    return RunAsync<WorkClockAnalogMaze3Master>(this, setupData, m_coreController.Get(), m_mazeCellSource.Get(), m_masterTable, m_gridPatternMasterTable, false);
}
// The short hand is asked, so the minutes may differ from cell to cell.
Platform::Task<> ClockAnalogMaze4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    return RunAsync<WorkClockAnalogMaze4Master>(this, setupData, m_coreController.Get(), m_mazeCellSource.Get(), m_masterTable, m_gridPatternMasterTable, false);
}
// The last argument selects the digital face loader. RunAsync does not derive it from the cell
// type, so the two must be kept in step by hand.
Platform::Task<> ClockDigitalMaze1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    return RunAsync<WorkClockDigitalMaze1Master>(this, setupData, m_coreController.Get(), m_mazeCellSource.Get(), m_masterTable, m_gridPatternMasterTable, true);
}
Platform::Task<> ClockDigitalMaze2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    return RunAsync<WorkClockDigitalMaze2Master>(this, setupData, m_coreController.Get(), m_mazeCellSource.Get(), m_masterTable, m_gridPatternMasterTable, true);
}

}  // namespace MyProject
