#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {
class CommonSpriteMaster;
class WorkKatakanaLevel3Master;
}  // namespace MyProject

// What the katakana name works share: the letters of a task row, the pictures a work may show, the
// picks of a picture for a letter, the load check of the rows and the bounded draw of a letter that
// has a picture.
namespace MyProject::KatakanaNamePictures {

using Pictures = std::vector<const CommonSpriteMaster*>;
using Table = MasterTableObject<WorkKatakanaLevel3Master>;
using LetterTest = std::function<bool(const std::string& letter)>;

// The row's letters, one a string.
std::vector<std::string> Letters(const WorkKatakanaLevel3Master& row);

Pictures KatakanaNameStartsWith(const Pictures& pool, const std::string& katakana);
Pictures KatakanaNameContains(const Pictures& pool, const std::string& katakana);
// The pictures whose katakana name begins with the letter, or, when none does, those holding it.
Pictures BeginsOrContains(const Pictures& pool, const std::string& katakana);
// A picture of a group not shown before in the run among those; nullptr when there are none.
const CommonSpriteMaster* FreshBeginsOrContains(const Pictures& pool, const std::string& katakana);

// The row check at load: a row without letters, with a letter that is no katakana, with no letter that
// can be asked (askable), or (everyAskable) with an askable letter that has no picture (fits), or (else)
// with no askable letter that has one, is refused with InvalidOperationException naming the table and
// the task.
void Validate(const Table& table, const std::string& tableName, const LetterTest& askable, const LetterTest& fits, bool everyAskable);

// A letter drawn again and again until pick finds it a picture, as often as the no-repeat draw needs to
// have drawn every letter of the row twice; then InvalidOperationException naming where (the table
// and the task).
std::pair<std::string, const CommonSpriteMaster*> DrawUntilPicture(const std::vector<std::string>& letters, const std::function<std::string()>& draw,
                                                                   const std::function<const CommonSpriteMaster*(const std::string&)>& pick,
                                                                   const std::string& where);

}  // namespace MyProject::KatakanaNamePictures
