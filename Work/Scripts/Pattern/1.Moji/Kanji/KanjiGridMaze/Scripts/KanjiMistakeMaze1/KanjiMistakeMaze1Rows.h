#pragma once
#include <string>
#include <vector>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"

namespace MyProject {

class WorkGridMaze1PatternMasterTableObject;
class WorkKanjiMistakeMaze1PatternMaster;

// The rows of the kanji word maze whose wrong cells show a word with one kanji miswritten.
namespace KanjiMistakeMaze1Rows {

using Table = MasterTableObject<WorkTaskMazeCharactersMaster>;
using PatternTable = MasterTableObject<WorkKanjiMistakeMaze1PatternMaster>;

// The first pattern row of each of the task's words, in table order; a word shows once in a maze.
// InvalidOperationException "<where>no pattern row for W" for a word without one.
std::vector<const WorkKanjiMistakeMaze1PatternMaster*> CandidatesOf(const PatternTable& patterns, const WorkTaskMazeCharactersMaster& task,
                                                                    const std::string& where);

// The pieces with the first piece of `kanji` written as `wrongKanji` under the same reading.
std::vector<KanjiRubyData> Miswritten(std::vector<KanjiRubyData> pieces, const std::string& kanji, const std::string& wrongKanji);

// InvalidOperationException naming the table and the first task without a grid of its size, with a
// word without a pattern row or word row, fewer candidate rows than cells, a word over six characters,
// a reading over three, or a row whose kanji is not in its word, has no wrong kanji or lists itself.
void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns, const WorkGridMaze1PatternMasterTableObject& grids);

}  // namespace KanjiMistakeMaze1Rows

}  // namespace MyProject
