#pragma once
#include <string>
#include <vector>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"

namespace MyProject {

class WorkGridMaze1PatternMasterTableObject;
class WorkKanjiOkuriganaMaze1PatternMaster;

// The rows of the kanji word maze whose wrong cells show a word with wrong okurigana.
namespace KanjiOkuriganaMaze1Rows {

using Table = MasterTableObject<WorkTaskMazeCharactersMaster>;
using PatternTable = MasterTableObject<WorkKanjiOkuriganaMaze1PatternMaster>;

// The first pattern row of each of the task's words, in table order; a word shows once in a maze.
// InvalidOperationException "<where>no pattern row for W" for a word without one.
std::vector<const WorkKanjiOkuriganaMaze1PatternMaster*> CandidatesOf(const PatternTable& patterns, const WorkTaskMazeCharactersMaster& task,
                                                                      const std::string& where);

// One piece per character of the shown word, each with the empty reading.
std::vector<KanjiRubyData> Unread(const std::string& shown);

// InvalidOperationException naming the table and the first task without a grid of its size, with a
// word without a pattern row or word row, fewer candidate rows than cells, a word over six characters,
// a reading over three, or a row without a wrong form, listing its own word or a form over six characters.
void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns, const WorkGridMaze1PatternMasterTableObject& grids);

}  // namespace KanjiOkuriganaMaze1Rows

}  // namespace MyProject
