#pragma once
#include <string>
#include <vector>

namespace MyProject {

class CommonSpriteCategoryMaster;
class CommonSpriteMaster;

// Filters and picks over lists of catalogue pictures. Filters keep the input order; picks are even
// draws from the shared random source; a pick with no candidate is nullptr.
namespace CommonSpriteMasterExtensionMethods {
using Pictures = std::vector<const CommonSpriteMaster*>;

// Pictures whose first character is hiragana when any has it, otherwise those whose name contains it.
Pictures WhereByHiragana(const Pictures& self, const std::string& hiragana);
Pictures WhereByKatakana(const Pictures& self, const std::string& katakana);
Pictures WhereByCategory(const Pictures& self, const CommonSpriteCategoryMaster& category);
// Pictures of another group than the given picture's.
Pictures WhereNotByGroup(const Pictures& self, const CommonSpriteMaster& picture);
const CommonSpriteMaster* FindByName(const Pictures& self, const std::string& name);
Pictures FindAllByName(const Pictures& self, const std::vector<std::string>& names);
// A picture whose name starts with the kana, else one whose name contains it.
const CommonSpriteMaster* ElementAtRandomByHiraganaStartsWithOrContains(const Pictures& self, const std::string& hiragana);
const CommonSpriteMaster* ElementAtRandomByKatakanaStartsWithOrContains(const Pictures& self, const std::string& katakana);
std::vector<std::string> GetNames(const Pictures& self, bool isKatakana);
// Every row of a table as a picture list.
Pictures AsPictures(const std::vector<CommonSpriteMaster>& rows);
}  // namespace CommonSpriteMasterExtensionMethods

}  // namespace MyProject
