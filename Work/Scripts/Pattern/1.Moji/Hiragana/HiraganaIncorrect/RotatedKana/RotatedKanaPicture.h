#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {
class CommonSpriteMaster;
class WorkHiraganaIncorrect2Master;
}  // namespace MyProject

// What the two turned-kana works share: the task rows' check and the picture whose name is turned.
namespace MyProject::HiraganaIncorrect::RotatedKanaPicture {

using Table = MasterTableObject<WorkHiraganaIncorrect2Master>;

// The longest name length from nameLength down to 1 that some picture holding the kana has; 0 when none.
int FittingLength(bool isKatakana, const std::string& kana, int nameLength);
// A picture holding the kana at the fitting length: a category picture not shown in this run where there
// is one, else any such picture. MasterDataException when no name of 1 to nameLength characters holds it.
const CommonSpriteMaster& Find(bool isKatakana, const std::string& kana, int nameLength);

// MasterDataException naming the table and the first task that asks no kana or a kana that is not one
// hiragana or katakana, a name length or turned count under 1, no quarter turn or one outside 1 to 3,
// or a kana that no picture's name of at most its length holds (the search would find nothing).
void Validate(const Table& table, const std::string& tableName);

}  // namespace MyProject::HiraganaIncorrect::RotatedKanaPicture
