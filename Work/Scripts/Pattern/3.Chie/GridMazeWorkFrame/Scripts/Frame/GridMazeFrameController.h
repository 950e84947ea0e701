#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Data/UsedWorkGridMaze1PatternMaster.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/GridMazeCore/GridMazeCore1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/3.Chie/GridMazeWorkFrame/Scripts/Frame/GridMazeWorkFrame.h"

namespace MyProject::GridMazeWorkFrame {

// The template fields and tables of a maze whose task rows list the patterns it may draw. Derived has a
// static Validate(tasks, tableName, patterns, grids) that throws for a row no task could be built from;
// it runs once, when the tables are loaded or handed in.
template <class Derived, class PatternRow>
class FrameController : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkTaskMazeMaster>;
    using PatternTable = MasterTableObject<PatternRow>;

    // Tables in place of the ones the fields name; the task table is checked against the other two.
    void SetMasterTables(std::shared_ptr<const Table> table, std::shared_ptr<const PatternTable> patterns,
                         std::shared_ptr<const WorkGridMaze1PatternMasterTableObject> grids) {
        Derived::Validate(*table, "the given task table", *patterns, *grids);
        m_table = std::move(table);
        m_patterns = std::move(patterns);
        m_grids = std::move(grids);
    }

    Platform::Ref<GridMazeCore::GridMazeCore1::GridMazeCore1Controller> m_coreController;
    std::string m_masterTable;             // resource path of the task table
    std::string m_patternMasterTable;      // of the pattern rows
    std::string m_gridPatternMasterTable;  // of the stored grids

protected:
    // The setup's task row; InvalidOperationException naming the table when it has none.
    const WorkTaskMazeMaster& TaskRow(const WorkMixPatternSetupData& setupData) {
        if (!m_patterns) m_patterns = PatternRow::LoadTableObject(m_patternMasterTable);
        if (!m_grids) m_grids = WorkGridMaze1PatternMasterTableObject::Load(m_gridPatternMasterTable);
        return KanaTaskTable::FindTaskRow(
            m_table, m_masterTable, [this](const Table& table, const std::string& name) { Derived::Validate(table, name, *m_patterns, *m_grids); },
            setupData);
    }
    // A pattern of the task not drawn yet in this work scene.
    const PatternRow& DrawPattern(const IHasPatternIdsMaster& task) const {
        return FindPatternRow(*m_patterns, UsedPatternIds::GetUnusedPatternId(task), m_patternMasterTable);
    }
    // count different patterns of the task at once.
    std::vector<const PatternRow*> DrawPatterns(const IHasPatternIdsMaster& task, int count) const {
        std::vector<const PatternRow*> rows;
        for (int id : UsedPatternIds::GetUnusedPatternIds(task, count)) rows.push_back(&FindPatternRow(*m_patterns, id, m_patternMasterTable));
        return rows;
    }
    // A stored grid of the size not drawn lately by any grid maze.
    const WorkGridMaze1PatternMaster& DrawGrid(const IHasColumnRow& size) const {
        return *UsedWorkGridMaze1PatternMaster::Get(m_grids->GetPatternMasters(size));
    }
    GridMazeCore::GridMazeCore1::GridMazeCore1Controller& Core() const { return *m_coreController.Get(); }

private:
    std::shared_ptr<const Table> m_table;
    std::shared_ptr<const PatternTable> m_patterns;
    std::shared_ptr<const WorkGridMaze1PatternMasterTableObject> m_grids;

public:
    PLATFORM_FIELDS(FrameController, m_coreController, m_masterTable, m_patternMasterTable, m_gridPatternMasterTable)
};

}  // namespace MyProject::GridMazeWorkFrame
