#pragma once
#include <string>
#include <vector>

namespace MyProject {
class WorkJigsawPuzzle2Master;
class WorkJigsawPuzzle2PatternMaster;
}  // namespace MyProject

// The load check of the generated jigsaw's rows: every task cuts its picture into at least one piece
// across and up, into cells whose opposite tabs stay apart, and names a picture row that exists.
namespace MyProject::JigsawPuzzleRows {

// MasterDataException naming the table and the row.
void Check(const std::string& taskTable, const std::vector<WorkJigsawPuzzle2Master>& tasks, const std::string& patternTable,
           const std::vector<WorkJigsawPuzzle2PatternMaster>& patterns);

}  // namespace MyProject::JigsawPuzzleRows
