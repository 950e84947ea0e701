#pragma once
#include <span>
#include <string>
#include <vector>

namespace MyProject {
class CommonSpriteMaster;
}

// The rules of the name sort puzzle apart from its screen: the task rows' limits and the scramble of a
// name. The cards and the places they take while one is dragged are the shared sort puzzle card's.
namespace MyProject::CharacterNameSortPuzzleRules {

inline constexpr int kHiragana = 1;
inline constexpr int kKatakana = 2;
// The card row holds two to six cards.
inline constexpr int kMinNameLength = 2;
inline constexpr int kMaxNameLength = 6;

struct TaskRow {
    int taskId = 0;
    int mojiType = kHiragana;
    int nameLength = 0;
    bool isEasy = false;
};

// Pictures of a category whose name in the script has `length` kana, none of them small or "ー", and
// which have an order other than their own ("もも" has none, so it is never drawn).
std::vector<const CommonSpriteMaster*> Candidates(bool isKatakana, int length);

// Throws InvalidOperationException naming the table and the task of the first row out of limits or
// without a picture to draw.
void Validate(std::span<const TaskRow> rows, const std::string& tableName);

// The starting order as indexes into the name: position k shows name[order[k]]. Never reads as the
// name when the name has another order at all; the easy scramble swaps neighbours and keeps the
// first kana in place from four kana on.
std::vector<int> Scramble(const std::vector<std::string>& name, bool isEasy);

}  // namespace MyProject::CharacterNameSortPuzzleRules
