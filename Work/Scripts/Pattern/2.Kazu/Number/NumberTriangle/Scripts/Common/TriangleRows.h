#pragma once
#include <map>
#include <string>
#include <vector>
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/Common/JsonStage.h"

namespace MyProject {
struct TextAssetsSetting;
class WorkNumberTriangleCount1Master;
class WorkNumberTriangleCompare1Master;
class WorkNumberTrianglePatternMaster;
class WorkTaskPatternMaster;
}  // namespace MyProject

// The load checks of the triangle works: every stage file a template holds, and the task and pattern
// rows against them. Each throws MasterDataException naming the file, or the table and the row.
namespace MyProject::NumberTriangle::TriangleRows {

// The stage of the pattern id (its file named in four digits), read and checked; a missing file or a
// bad stage fails naming the pattern. `where` names the holder (the work's template).
JsonStage LoadStage(const TextAssetsSetting& stages, int patternId, const std::string& where);
// Every stage file read and checked, by pattern id.
std::map<int, JsonStage> LoadAll(const TextAssetsSetting& stages, const std::string& where);

// Count tasks: turns from 0 to 3, at least one pattern and each with its stage.
void CheckCount(const std::string& taskTable, const std::vector<WorkNumberTriangleCount1Master>& tasks,
                const std::map<int, JsonStage>& stages);
// Compare tasks: at least two different counts, each with a pattern row; each pattern row has its stage
// and the stage's count.
void CheckCompare(const std::string& taskTable, const std::vector<WorkNumberTriangleCompare1Master>& tasks, const std::string& patternTable,
                  const std::vector<WorkNumberTrianglePatternMaster>& patterns, const std::map<int, JsonStage>& stages);
// Puzzle tasks: at least one pattern each, and each with its stage.
void CheckPuzzle(const std::string& taskTable, const std::vector<WorkTaskPatternMaster>& tasks, const std::map<int, JsonStage>& stages);
// The puzzle lays out its pieces by count: every stage's count among `counts`.
void CheckCountsLaidOut(const std::map<int, JsonStage>& stages, const std::vector<int>& counts, const std::string& where);

}  // namespace MyProject::NumberTriangle::TriangleRows
