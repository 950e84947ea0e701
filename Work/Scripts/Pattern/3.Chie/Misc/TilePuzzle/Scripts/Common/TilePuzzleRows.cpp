/*
 * Checks the task rows of both tile puzzles against their picture tables and throws a
 * MasterDataException at the first bad row. Both Check overloads walk the rows in order, build a
 * name for the row, run the shared grid and picture test, and then test the counts of their own
 * move. The controller runs them before it looks up its task row, so its later draw of a move
 * count has a list with at least one usable value.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/TilePuzzle/Scripts/Common/TilePuzzleRows.h"

#include <algorithm>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TilePuzzle/Master/Generated/Scripts/Runtime/WorkTilePuzzleMasters.h"

namespace MyProject::TilePuzzleRows {

namespace {

// {1, 4} gives "[1, 4]" and an empty list gives "[]", so the message also shows when a row lists
// nothing.
std::string Listed(const std::vector<int>& values) {
    std::string out = "[";
    for (size_t i = 0; i < values.size(); ++i) out += (i ? ", " : "") + std::to_string(values[i]);
    return out + "]";
}

template <class Task, class Pattern>
void CheckShared(const std::string& name, const Task& t, const std::string& patternTable, const std::vector<Pattern>& patterns) {
    if (t.Column() < 1 || t.Row() < 1)
        throw MasterDataException(name + " cuts the picture into " + std::to_string(t.Column()) + " x " + std::to_string(t.Row()) +
                                  " tiles; Column and Row must be 1 or more");
    // Id 0 stands for no fixed picture. PictureOf in the controller reads the same 0 and then goes
    // by grade.
    if (t.PatternId() != 0) {
        if (std::none_of(patterns.begin(), patterns.end(), [&t](const Pattern& p) { return p.PatternId() == t.PatternId(); }))
            throw MasterDataException(name + " names the picture " + std::to_string(t.PatternId()) + ", which " + patternTable + " does not hold");
        return;
    }
    if (t.Grades().empty()) throw MasterDataException(name + " lists no picture grade");
    // Every listed grade needs a picture, as the task draws one grade at random: with grades {1,
    // 3} and pictures of grade 1 only, the row fails here instead of on some of its plays.
    for (int grade : t.Grades())
        if (std::none_of(patterns.begin(), patterns.end(), [grade](const Pattern& p) { return p.Grade() == grade; }))
            throw MasterDataException(name + " draws a picture of grade " + std::to_string(grade) + ", of which " + patternTable + " holds none");
}

template <class Task>
std::string RowName(const std::string& table, size_t i, const Task& t) {
    return table + ": row " + std::to_string(i) + " (task id " + std::to_string(t.TaskId()) + ")";
}

}  // namespace

void Check(const std::string& taskTable, const std::vector<WorkRotatePuzzle1Master>& tasks, const std::string& patternTable,
           const std::vector<WorkRotatePuzzle1PatternMaster>& patterns) {
    for (size_t i = 0; i < tasks.size(); ++i) {
        const WorkRotatePuzzle1Master& t = tasks[i];
        const std::string name = RowName(taskTable, i, t);
        CheckShared(name, t, patternTable, patterns);
        // There is no upper limit, since RotateBoard::StartAngles turns every tile when the count
        // is n or more.
        const auto& turned = t.RotateSpriteCounts();
        if (turned.empty() || std::any_of(turned.begin(), turned.end(), [](int c) { return c < 1; }))
            throw MasterDataException(name + " turns " + Listed(turned) + " tiles; every task turns at least one tile");
        const auto& taps = t.RotateCounts();
        if (taps.empty() || std::any_of(taps.begin(), taps.end(), [](int c) { return c < 1 || c > 3; }))
            throw MasterDataException(name + " turns a tile by " + Listed(taps) +
                                      " quarter turns; each must be 1 to 3, as 0 or 4 leaves a turned tile looking upright");
    }
}

void Check(const std::string& taskTable, const std::vector<WorkSwitchPuzzle1Master>& tasks, const std::string& patternTable,
           const std::vector<WorkSwitchPuzzle1PatternMaster>& patterns) {
    for (size_t i = 0; i < tasks.size(); ++i) {
        const WorkSwitchPuzzle1Master& t = tasks[i];
        const std::string name = RowName(taskTable, i, t);
        CheckShared(name, t, patternTable, patterns);
        // A 3 x 2 grid gives n = 6 and takes 1 to 5 swaps. A 1 x 1 grid leaves the range 1 to 0,
        // so every count fails and the row is refused.
        const int n = t.Column() * t.Row();
        const auto& swaps = t.SwitchCounts();
        if (swaps.empty() || std::any_of(swaps.begin(), swaps.end(), [n](int c) { return c < 1 || c > n - 1; }))
            throw MasterDataException(name + " swaps " + Listed(swaps) + " times on " + std::to_string(n) + " tiles; each must be 1 to " +
                                      std::to_string(n - 1));
    }
}

}  // namespace MyProject::TilePuzzleRows
