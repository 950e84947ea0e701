#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {

class CommonSpriteMaster;
class WorkSmallCharacterSelect1Master;
class WorkMixPatternSetupData;

// The task table and the picture pick the two small kana choice works share.
namespace SmallCharacterPictures {

using Table = MasterTableObject<WorkSmallCharacterSelect1Master>;

// The row's picture test, in this order: a small-character name in the row's script, a hiragana name
// of one of the row's lengths, and a kana of the row in the hiragana name or in that small-character name.
bool Qualifies(const CommonSpriteMaster& picture, const WorkSmallCharacterSelect1Master& row);
// The first picture of each group that qualifies.
std::vector<const CommonSpriteMaster*> Candidates(const WorkSmallCharacterSelect1Master& row);
// InvalidOperationException naming the table and the first row that asks for no length or kana, a
// length outside 1 to maxNameLength (what the screens hold), or that no picture qualifies for, or
// whose picture's two written forms agree over its hiragana name (no gap, no wrong word).
void Validate(const Table& table, const std::string& tableName, int maxNameLength);
// The task's row (of the handed table, else of the row's "tasks", checked once) and a picture not
// shown before in this run while the row has others.
const CommonSpriteMaster& Pick(const std::shared_ptr<const Table>& table, const WorkMixPatternSetupData& setupData, bool& isKatakana);

}  // namespace SmallCharacterPictures

}  // namespace MyProject
