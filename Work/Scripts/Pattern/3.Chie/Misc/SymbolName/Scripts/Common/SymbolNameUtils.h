#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {
class CommonSpriteMaster;
class WorkSymbolName1Master;
class WorkSymbolName1PatternMaster;
}  // namespace MyProject

// The symbol code of the symbol-name works and their problem: a hidden catalogue name, its hints, and
// each hint kana written as a symbol of its own.
namespace MyProject::SymbolName {

inline constexpr int MIN_NAME_LENGTH = 2;
inline constexpr int MAX_NAME_LENGTH = 3;

// The 21 symbols, one character each, in their order.
const std::vector<std::string>& SymbolCharacters();

struct SymbolData {
    std::string characterWithColorTag;
    const std::string& CharacterWithColorTag() const { return characterWithColorTag; }
};

// count different symbols in random order, each in the catalogue's black. More than the 21 symbols:
// ArgumentOutOfRangeException.
std::vector<SymbolData> Get(int count);

// The distinct characters of the hint names, hint after hint and left to right, each where it first comes.
std::vector<std::string> HintKana(std::span<const std::string> hintNames);

struct SymbolCode {
    std::vector<std::string> kana;
    std::vector<SymbolData> symbols;  // symbols[k] writes kana[k]
    // Each character by its kana's symbol; a character no hint has: InvalidOperationException.
    std::string Write(const std::string& name) const;
};

// The code of a task's hints (Get with as many symbols as hint kana).
SymbolCode MakeCode(std::span<const std::string> hintNames);

// The pattern's candidate names of hint i (0 to 2).
const std::vector<std::string>& HintNames(const WorkSymbolName1PatternMaster& pattern, int i);

// The catalogue rows of a name, catalogue order.
std::vector<const CommonSpriteMaster*> RowsNamed(const std::string& name);

struct Problem {
    const WorkSymbolName1PatternMaster* pattern = nullptr;
    const CommonSpriteMaster* hidden = nullptr;
    std::vector<const CommonSpriteMaster*> hints;
};

// A pattern of the task's name length and its rows: a random catalogue row of each of the first
// NameLength hint lists and of the hidden name. A hidden name the scene asked before is drawn again.
Problem Draw(const WorkSymbolName1Master& task, const MasterTableObject<WorkSymbolName1PatternMaster>& patterns);

// The picture choices: choiceCount - 1 rows of the hidden name's length whose names are neither the
// hidden name nor a hint's, and the hidden row, shuffled.
std::vector<const CommonSpriteMaster*> DrawChoices(const Problem& problem, int choiceCount);

// What the picture screen needs of its rows. InvalidOperationException naming the table and the first
// task or pattern a screen could not play: a name length other than 2 or 3, or one no pattern has;
// fewer than two choices; a hidden name or a hint name the catalogue lacks, an empty hint list; a
// kana of the hidden name that some draw of hints would not have, or more hint kana than symbols;
// fewer rows of the hidden name's length than the choices need beside it.
void CheckPictureRows(const MasterTableObject<WorkSymbolName1Master>& tasks, const std::string& tasksName,
                      const MasterTableObject<WorkSymbolName1PatternMaster>& patterns, const std::string& patternsName);

// The kana screen's: the pattern checks above, a name length no pattern has, fewer than one column of
// kana, or more kana buttons than the kana can fill.
void CheckKanaRows(const MasterTableObject<WorkSymbolName1Master>& tasks, const std::string& tasksName,
                   const MasterTableObject<WorkSymbolName1PatternMaster>& patterns, const std::string& patternsName);

// The kana a button may show: the plain hiragana, then the voiced and half-voiced.
const std::vector<std::string>& KanaChoices();
// choiceCount - (kana of the name) kana the name does not hold and every kana of the name (twice where
// it stands twice), shuffled; a count at or below the name's gives its kana alone.
std::vector<std::string> DrawKanaChoices(const std::vector<std::string>& hiddenKana, int choiceCount);

}  // namespace MyProject::SymbolName
