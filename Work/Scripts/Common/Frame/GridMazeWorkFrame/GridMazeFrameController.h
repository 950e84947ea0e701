#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterCellDatas.h"
#include "Work/Scripts/Common/Common/Data/UsedWorkGridMaze1PatternMaster.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Common/Frame/GridMazeWorkFrame/GridMazeWorkFrame.h"

namespace MyProject::GridMazeWorkFrame {

// The template fields and tables every maze on the frame holds: its core, its task rows and the stored
// grids. Derived has ValidateTable(tasks, tableName), which throws for a row no task could be built
// from; it runs once, when the task table is loaded. A work that is a work row takes its tables from
// the row ("tasks", "grids", "patterns"), which the host holds for the work scene, and checks them once
// in it; the path fields then hold the row's paths, for messages.
template <class Derived, class TaskRowType>
class TaskFrameController : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<TaskRowType>;

    Platform::Ref<GridMazeCore::GridMazeCore1::GridMazeCore1Controller> m_coreController;
    std::string m_masterTable;             // resource path of the task table
    std::string m_gridPatternMasterTable;  // of the stored grids

    // A work row's further tables, taken before its task table is checked; a frame with pattern rows
    // takes them here.
    void UseRowPatterns(const WorkMixPatternSetupData&) {}

protected:
    // The setup's task row; InvalidOperationException naming the table when it has none.
    const TaskRowType& TaskRow(const WorkMixPatternSetupData& setupData) {
        if (setupData.HasRow() && !m_table) UseRowTables(setupData);
        Grids();
        return KanaTaskTable::FindTaskRow(
            m_table, m_masterTable, [this](const Table& table, const std::string& name) { static_cast<Derived*>(this)->ValidateTable(table, name); },
            setupData);
    }
    const WorkGridMaze1PatternMasterTableObject& Grids() {
        if (!m_grids) m_grids = WorkGridMaze1PatternMasterTableObject::Load(m_gridPatternMasterTable);
        return *m_grids;
    }
    // Tables in place of the ones the fields name, used as they are (the caller has checked them).
    void UseTables(std::shared_ptr<const Table> table, std::shared_ptr<const WorkGridMaze1PatternMasterTableObject> grids) {
        m_table = std::move(table);
        m_grids = std::move(grids);
    }
    // A stored grid of the size not drawn lately by any grid maze.
    const WorkGridMaze1PatternMaster& DrawGrid(const IHasColumnRow& size) const {
        return *UsedWorkGridMaze1PatternMaster::Get(m_grids->GetPatternMasters(size));
    }
    GridMazeCore::GridMazeCore1::GridMazeCore1Controller& Core() const { return *m_coreController.Get(); }

private:
    void UseRowTables(const WorkMixPatternSetupData& setupData) {
        WorkRowTables& tables = setupData.Tables();
        const WorkRow& row = setupData.Row();
        m_masterTable = row.TablePath("tasks");
        m_gridPatternMasterTable = row.TablePath("grids");
        m_grids = KanaTaskTable::Held(tables.GetObject<WorkGridMaze1PatternMasterTableObject>("grids"));
        static_cast<Derived*>(this)->UseRowPatterns(setupData);
        m_table = KanaTaskTable::RowTasks<TaskRowType>(
            setupData, [this](const Table& table, const std::string& name) { static_cast<Derived*>(this)->ValidateTable(table, name); });
    }

    std::shared_ptr<const Table> m_table;
    std::shared_ptr<const WorkGridMaze1PatternMasterTableObject> m_grids;

public:
    PLATFORM_FIELDS(TaskFrameController, m_coreController, m_masterTable, m_gridPatternMasterTable)
};

// A maze with a table of pattern rows beside its task rows (by default rows that list the patterns it
// may draw). Derived has a static Validate(tasks, tableName, patterns, grids) that throws for a row no
// task could be built from; it runs once, when the tables are loaded or handed in.
template <class Derived, class PatternRow, class TaskRowType = WorkTaskMazeMaster>
class FrameController : public TaskFrameController<Derived, TaskRowType> {
public:
    using TaskBase = TaskFrameController<Derived, TaskRowType>;
    using Table = typename TaskBase::Table;
    using PatternTable = MasterTableObject<PatternRow>;

    // Tables in place of the ones the fields name; the task table is checked against the other two.
    void SetMasterTables(std::shared_ptr<const Table> table, std::shared_ptr<const PatternTable> patterns,
                         std::shared_ptr<const WorkGridMaze1PatternMasterTableObject> grids) {
        Derived::Validate(*table, "the given task table", *patterns, *grids);
        m_patterns = std::move(patterns);
        this->UseTables(std::move(table), std::move(grids));
    }
    // A work row's pattern rows, before its task table is checked.
    void UseRowPatterns(const WorkMixPatternSetupData& setupData) {
        m_patternMasterTable = setupData.Row().TablePath("patterns");
        m_patterns = KanaTaskTable::Held(setupData.Tables().template Get<PatternRow>("patterns"));
    }
    // The task table's check, once the pattern rows are loaded.
    void ValidateTable(const Table& table, const std::string& name) {
        if (!m_patterns) m_patterns = PatternRow::LoadTableObject(m_patternMasterTable);
        Derived::Validate(table, name, *m_patterns, this->Grids());
    }

    std::string m_patternMasterTable;  // resource path of the pattern rows

protected:
    // The pattern rows, once the task table is loaded or handed in.
    const PatternTable& Patterns() const { return *m_patterns; }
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

    // The whole setup of a maze whose pattern rows name two catalogue pictures (CommonSpriteId1 and 2):
    // both in random order, the road cells showing the second, which the sample shows, the other cells
    // the first; the row's title. Cell is a cell class with Setup(sprite); the arguments outlive the await.
    template <class Cell>
    Platform::Task<> PlayCataloguePairAsync(const WorkMixPatternSetupData& setupData, Cell* cellSource, Platform::SpriteRenderer& sample,
                                            float scale32, float scale43) {
        const TaskRowType& task = this->TaskRow(setupData);
        const PatternRow& pattern = DrawPattern(task);
        const WorkGridMaze1PatternMaster& grid = this->DrawGrid(task);
        std::vector<Cell*> cells = GridMazeCore::GridMazeCore1::MazeCellBaseExtensionMethods::Clone(cellSource, task, grid, this->Core());
        const std::vector<std::shared_ptr<Platform::Sprite>> sprites =
            co_await LoadPairInRandomOrderAsync(pattern.CommonSpriteId1(), pattern.CommonSpriteId2(), this);
        const auto cellSprites = WorkGridMaze1PatternMasterExtensionMethods::CreateDatas2(grid, sprites[1], sprites[0]);
        for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(cellSprites[i]);
        sample.SetSprite(sprites[1]);
        const WorkTitle title = WorkRowTitleFormat::Format(setupData.Row().Title(), {});
        co_await PlayInAsync(setupData, this->Core(), grid, std::vector<GridMazeCore::GridMazeCore1::MazeCellBase*>(cells.begin(), cells.end()),
                             title.text, title.voices, PairScale(task, scale32, scale43));
    }

private:
    std::shared_ptr<const PatternTable> m_patterns;

public:
    PLATFORM_FIELDS_BASE(FrameController, TaskBase, m_patternMasterTable)
};

}  // namespace MyProject::GridMazeWorkFrame
