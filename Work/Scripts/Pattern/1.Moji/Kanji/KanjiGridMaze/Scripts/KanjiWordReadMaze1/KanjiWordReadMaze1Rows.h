#pragma once
#include <string>
#include <vector>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"

namespace MyProject {

class WorkGridMaze1PatternMasterTableObject;
class WorkKanjiWordReadMaze1PatternMaster;

// The rows of the kanji word maze whose wrong cells read one kanji of a word wrong.
namespace KanjiWordReadMaze1Rows {

using Table = MasterTableObject<WorkTaskMazeCharactersMaster>;
using PatternTable = MasterTableObject<WorkKanjiWordReadMaze1PatternMaster>;

// Every pattern row whose kanji the task asks, in table order (a word may come through several of its
// kanji); InvalidOperationException "<where>no pattern row for K" for a kanji without one.
std::vector<const WorkKanjiWordReadMaze1PatternMaster*> CandidatesOf(const PatternTable& patterns, const WorkTaskMazeCharactersMaster& task,
                                                                     const std::string& where);

// The pieces with the first piece of `kanji` read `wrongRuby`, its character kept.
std::vector<KanjiRubyData> Misread(std::vector<KanjiRubyData> pieces, const std::string& kanji, const std::string& wrongRuby);

// InvalidOperationException naming the table and the first task without a grid of its size, with a
// kanji without a pattern row, a word without a word row, fewer candidate rows than cells, a word over
// six characters, a reading over three, or a row whose kanji is not in its word or that has no wrong
// reading but the kanji's own in that word.
void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns, const WorkGridMaze1PatternMasterTableObject& grids);

}  // namespace KanjiWordReadMaze1Rows

}  // namespace MyProject
