#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"

namespace MyProject {

class WorkColorMaze1Master;
class WorkGridMaze1PatternMaster;
class WorkGridMaze1PatternMasterTableObject;
enum class CommonSpriteColorType : int;

namespace ColorMaze::ColorMaze1 {

// A stored-layout grid maze whose way shows different things of one colour and every other cell a
// thing of another colour; the child traces the named colour to the goal.
class ColorMaze1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkColorMaze1Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Tables in place of the ones the fields name; the task table is checked first.
    void SetMasterTables(std::shared_ptr<const Table> table, std::shared_ptr<const WorkGridMaze1PatternMasterTableObject> grids);
    // InvalidOperationException naming the table and the first task a draw could not fill: no way
    // colour, a colour the colour table lacks or without a name and voice, no stored grid of the size
    // whose way the colour has pictures for, or too few pictures of the other colours for its other cells.
    static void Validate(const Table& table, const std::string& tableName, const WorkGridMaze1PatternMasterTableObject& grids);
    // The stored grids of the row's size whose way is no longer than the colour has pictures.
    static std::vector<const WorkGridMaze1PatternMaster*> GridsFor(const WorkGridMaze1PatternMasterTableObject& grids, const WorkColorMaze1Master& row,
                                                                   CommonSpriteColorType way);

    Platform::Ref<GridMazeCore::GridMazeCore1::GridMazeCore1Controller> m_coreController;
    Platform::Ref<GridMazeCore::GridMazeCore1::SpriteRendererMazeCell> m_mazeCellSource;

private:
    std::string m_masterTable = "the given task table";  // the row's path, for messages
    std::shared_ptr<const Table> m_table;
    std::shared_ptr<const WorkGridMaze1PatternMasterTableObject> m_grids;

public:
    PLATFORM_FIELDS(ColorMaze1Controller, m_coreController, m_mazeCellSource)
};

}  // namespace ColorMaze::ColorMaze1
}  // namespace MyProject
