#pragma once
#include <string>
#include <vector>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Platform/Diagnostics/Exceptions.h"

// The kana rows of the mazes whose task rows list the kana they may ask.
namespace MyProject::KanaMazeRows {

// The first row of the kana; nullptr when there is none.
template <class Row>
const Row* FindByCharacter(const MasterTableObject<Row>& rows, const std::string& character) {
    for (const Row& row : rows)
        if (row.Character() == character) return &row;
    return nullptr;
}

// A row's look-alikes without the kana itself.
template <class Row>
std::vector<std::string> Similars(const Row& row) {
    std::vector<std::string> out;
    for (const std::string& c : row.SimilarCharacters())
        if (c != row.Character() && !c.empty()) out.push_back(c);
    return out;
}

// check(task row, "<table> task <id>: ", kana, its row) for every kana of every task row;
// InvalidOperationException naming the task for a row that asks none or one without a kana row.
template <class Row, class Check>
void ForEachAskedCharacter(const MasterTableObject<WorkTaskMazeCharactersMaster>& table, const std::string& tableName,
                           const MasterTableObject<Row>& rows, Check check) {
    for (const WorkTaskMazeCharactersMaster& task : table) {
        const std::string where = tableName + " task " + std::to_string(task.TaskId()) + ": ";
        if (task.Characters().empty()) throw Platform::InvalidOperationException(where + "no character to ask");
        for (const std::string& character : task.Characters()) {
            const Row* row = FindByCharacter(rows, character);
            if (!row) throw Platform::InvalidOperationException(where + "no character row for " + character);
            check(task, where, character, *row);
        }
    }
}

}  // namespace MyProject::KanaMazeRows
