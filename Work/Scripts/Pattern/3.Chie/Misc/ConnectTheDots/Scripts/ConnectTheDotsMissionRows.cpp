/*
 * Finds mission rows in a loaded table, reads their pictures and label kind, and validates the
 * whole table. Find prefers the exact work and mission and otherwise settles for the first row, so
 * row order matters. MarkerId and SerialType read one row that the caller already holds, while
 * Check walks all rows and throws at the first one that breaks a rule.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/ConnectTheDotsMissionRows.h"
#include <set>
#include <utility>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Master/Generated/Scripts/Runtime/ConnectTheDotsMissionMaster.h"

namespace MyProject::ConnectTheDots::ConnectTheDotsMissionRows {

namespace {

std::string Describe(const std::string& workId, int missionNumber) { return "work " + workId + " mission " + std::to_string(missionNumber); }

}  // namespace

const ConnectTheDotsMissionMaster& Find(std::span<const ConnectTheDotsMissionMaster> rows, const std::string& tableName, const std::string& workId,
                                        int missionNumber) {
    for (const ConnectTheDotsMissionMaster& row : rows)
        if (row.WorkId() == workId && row.MissionNumber() == missionNumber) return row;
    // A mission without its own row plays the table's first one.
    if (!rows.empty()) return rows.front();
    // Reached only with an empty table, because a table with rows has already returned its first
    // one.
    throw Platform::KeyNotFoundException(tableName + ": no dot-to-dot mission row for " + Describe(workId, missionNumber) + ", and no row at all");
}

int MarkerId(const ConnectTheDotsMissionMaster& row, int taskNumber) {
    const std::vector<int>& ids = row.ConnectTheDotsIdArray();
    // The row may be the fallback from Find, so the message names the row's own work and mission,
    // which can differ from those asked for.
    if (taskNumber < 1 || taskNumber > static_cast<int>(ids.size()))
        throw Platform::ArgumentOutOfRangeException("dot-to-dot " + Describe(row.WorkId(), row.MissionNumber()) + " has no picture for task " +
                                                    std::to_string(taskNumber));
    return ids[static_cast<size_t>(taskNumber - 1)];
}

// The cast tests nothing by itself; Check is what holds the stored number to the range NUMBER to
// KATAKANA.
MarkerSerialNumberType SerialType(const ConnectTheDotsMissionMaster& row) { return static_cast<MarkerSerialNumberType>(row.MarkerSerialNumberType()); }

void Check(std::span<const ConnectTheDotsMissionMaster> rows, const std::string& tableName) {
    // Holds the work and mission pairs met so far, to detect a repeat in one pass.
    std::set<std::pair<std::string, int>> seen;
    for (size_t i = 0; i < rows.size(); ++i) {
        const ConnectTheDotsMissionMaster& row = rows[i];
        // The row index in the message counts from 0, so the table's first row is reported as row
        // 0.
        const std::string name = tableName + ": row " + std::to_string(i) + " (" + Describe(row.WorkId(), row.MissionNumber()) + ")";
        if (row.ConnectTheDotsIdArray().size() != static_cast<size_t>(TASKS_PER_MISSION))
            throw MasterDataException(name + " has " + std::to_string(row.ConnectTheDotsIdArray().size()) + " pictures for " +
                                      std::to_string(TASKS_PER_MISSION) + " tasks");
        const int type = row.MarkerSerialNumberType();
        if (type < static_cast<int>(MarkerSerialNumberType::NUMBER) || type > static_cast<int>(MarkerSerialNumberType::KATAKANA))
            throw MasterDataException(name + " has the label kind " + std::to_string(type) + ", which writes no labels");
        // The offset is added to the dot number to make the label: offset 0 labels dot 1 as 1,
        // while -1 would label it 0.
        if (row.StartNumberOffset() < 0) throw MasterDataException(name + " starts its labels below 1");
        // emplace reports false when the pair is already in the set, so the later of two equal
        // rows is the one named.
        if (!seen.emplace(row.WorkId(), row.MissionNumber()).second) throw MasterDataException(name + " repeats its mission");
    }
}

}  // namespace MyProject::ConnectTheDots::ConnectTheDotsMissionRows
