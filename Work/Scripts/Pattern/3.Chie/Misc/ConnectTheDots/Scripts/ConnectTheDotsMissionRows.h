#pragma once
#include <span>
#include <string>
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/WorkConnectTheDotsUtils.h"

namespace MyProject {
class ConnectTheDotsMissionMaster;
}

// The dot-to-dot mission rows: found by work and mission, checked once when first read.
namespace MyProject::ConnectTheDots::ConnectTheDotsMissionRows {

inline constexpr int TASKS_PER_MISSION = 5;

// The row of the work and mission; without one, the table's first row. Platform::KeyNotFoundException
// naming table, work and mission only when the table holds no row.
const ConnectTheDotsMissionMaster& Find(std::span<const ConnectTheDotsMissionMaster> rows, const std::string& tableName, const std::string& workId,
                                        int missionNumber);
// The marker id of the task; Platform::ArgumentOutOfRangeException naming work, mission and task when the row has none.
int MarkerId(const ConnectTheDotsMissionMaster& row, int taskNumber);
MarkerSerialNumberType SerialType(const ConnectTheDotsMissionMaster& row);
// MasterDataException naming the table and the row: one marker id per task, a label kind that writes
// labels (NONE writes none and would leave the child unnumbered dots), and no two rows of one mission.
void Check(std::span<const ConnectTheDotsMissionMaster> rows, const std::string& tableName);

}  // namespace MyProject::ConnectTheDots::ConnectTheDotsMissionRows
