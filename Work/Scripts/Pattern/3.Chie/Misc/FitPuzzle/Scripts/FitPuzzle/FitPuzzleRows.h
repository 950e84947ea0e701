#pragma once
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {
class WorkRow;
class WorkFitPuzzleMaster;
class WorkFitPuzzlePatternMaster;
}  // namespace MyProject

// The task and picture rows of the fit works, checked when a work's tables are read.
namespace MyProject::FitPuzzle {

using Table = MasterTableObject<WorkFitPuzzleMaster>;
using PatternTable = MasterTableObject<WorkFitPuzzlePatternMaster>;

// What one fit work makes of its rows.
struct Rules {
    // Every cell a hole and no decoys: the task row's counts are not read.
    bool EveryCellAHole = false;
    // The picture is a catalogue picture (CommonSpriteId), else the row's own picture (SpritePath).
    bool FromCatalogue = false;
};

// The rules of a fit work's row: its board and where its picture comes from.
Rules RulesOf(const WorkRow& row);

int HoleCount(const WorkFitPuzzleMaster& task, const WorkFitPuzzlePatternMaster& pattern, const Rules& rules);
int DecoyCount(const WorkFitPuzzleMaster& task, const Rules& rules);

// InvalidOperationException naming the table, the first task that cannot be built and why: no picture
// to draw, a picture row that is missing, has no picture or an empty cut, a never-hole cell outside the
// cut, a cut without a tray in traySizes, no hole, a negative count of decoys, or more holes than free
// cells (the no-repeat draw of the holes would never end). A work that makes every cell a hole takes no
// never-hole cells.
void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns, const std::vector<glm::ivec2>& traySizes,
              const Rules& rules);

}  // namespace MyProject::FitPuzzle
