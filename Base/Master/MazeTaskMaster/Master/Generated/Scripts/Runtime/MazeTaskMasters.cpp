#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Referenced/ReferencedMasterTable.h"

namespace MyProject {

#define MYPROJECT_MAZE_ROW_IO(Row)                                                                                                        \
    std::string Row::ToString() const { return MasterJson::ToString(*this); }                                                            \
    std::vector<Row> Row::ParseTable(const std::string& text, const std::string& tableName) { return MasterJson::ParseRows<Row>(text, tableName); } \
    std::shared_ptr<MasterTableObject<Row>> Row::LoadTableObject(const std::string& resourceName) {                                     \
        return LoadReferencedMasterTable<Row>(resourceName, &ParseTable);                                                                 \
    }

MYPROJECT_MAZE_ROW_IO(WorkGridMazeMaster)
MYPROJECT_MAZE_ROW_IO(WorkTaskMazeMaster)
MYPROJECT_MAZE_ROW_IO(WorkTaskMazeCharactersMaster)
MYPROJECT_MAZE_ROW_IO(JigsawTaskMaster)
MYPROJECT_MAZE_ROW_IO(CmazeTaskMaster)
MYPROJECT_MAZE_ROW_IO(MazeTaskMaster)
#undef MYPROJECT_MAZE_ROW_IO

}  // namespace MyProject
