/*
 * Picks the task's row from the condition-maze table and leaves the rest of the setup to
 * MazeWorkHost, keeping the maze controller it returns. With loadFromMaster off, the host gets an
 * empty row.
 */
#include "Work/Scripts/Pattern/4.Outsourcing/Maze/WorkMaze/CWorkMazeController.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Maze/WorkMaze/MazeWorkHost.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CWorkMazeController, CWorkMazeController);

Platform::Task<> CWorkMazeController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    std::optional<MazeWorkHost::TaskRow> row;
    if (loadFromMaster) {
        // Loaded on first need and then kept; a table given through SetMasterTable beforehand is
        // used instead.
        if (!m_table) m_table = CmazeTaskMaster::LoadTableObject(m_masterTable);
        row = MazeWorkHost::FindRow(*m_table, setupData.MissionNumber().Value(), setupData.TaskNumber());
    }
    _currentMazeController = co_await MazeWorkHost::SetupAsync(this, *setupData.WorkMixScene(), std::move(row), BasePath);
}

}  // namespace MyProject
