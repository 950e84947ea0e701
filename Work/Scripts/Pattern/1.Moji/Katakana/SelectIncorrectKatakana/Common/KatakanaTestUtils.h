#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {
class CommonSpriteMaster;
class WorkKatakanaLevel3Master;
}  // namespace MyProject

// What the wrong-katakana works share: the letters they may turn over and the pick of a letter and of
// a picture whose katakana name holds it.
namespace MyProject::SelectIncorrectKatakana::KatakanaTestUtils {

using Table = MasterTableObject<WorkKatakanaLevel3Master>;

// Letters whose mirror image looks like the letter itself: never turned over.
inline constexpr std::array<std::string_view, 5> EXCLUDE_KATAKANAS{"エ", "ニ", "ハ", "ヘ", "ロ"};

struct Data {
    std::string Katakana;
    // Every letter of the task row, excluded ones included.
    std::vector<std::string> Katakanas;
    const CommonSpriteMaster* Picture = nullptr;
    // The first place of the letter in the picture's katakana name, in letters.
    int KatakanaIndex = -1;
    std::vector<std::string> KatakanaNames;
};

// The letters that may be turned over: neither excluded nor ユ or ヲ.
bool IsAskable(const std::string& letter);
// The row's letters without the excluded ones, for the ユ-and-ヲ-free draw.
std::string Askable(const WorkKatakanaLevel3Master& row);
// Usable pictures whose katakana name of minLength to maxLength letters holds the letter.
std::vector<const CommonSpriteMaster*> Holding(const std::string& letter, int minLength, int maxLength);
// A letter of the row drawn without repeats in the work scene, and a picture of a group not shown in
// the run whose katakana name of minLength to maxLength letters holds it (a name of one letter has no
// other letter to tap or to tell apart). InvalidOperationException naming where for a letter no such
// name holds.
Data Get(const WorkKatakanaLevel3Master& row, int minLength, int maxLength, const std::string& where);
// The load check: every row holds a letter that can be asked, and every such letter a fitting name.
void Validate(const Table& table, const std::string& tableName, int minLength, int maxLength);

}  // namespace MyProject::SelectIncorrectKatakana::KatakanaTestUtils
