#pragma once
#include <memory>
#include <string>
#include <vector>
#include "ComprehensionTest/Pattern/1.Moji/CharacterLongVowel/Master/Generated/ComprehensionTestCharacterLongVowel1Master.h"

namespace MyProject {
class CommonSpriteMaster;
class ComprehensionTestMaster;
}

namespace MyProject::CharacterLongVowel {

using QuestionRow = ComprehensionTestCharacterLongVowel1Master;
using PatternRow = ComprehensionTestCharacterLongVowel1PatternMaster;

// The family's two tables as a level's template names them.
struct Tables {
    std::shared_ptr<const MasterTableObject<QuestionRow>> questions;
    std::shared_ptr<const MasterTableObject<PatternRow>> patterns;
    std::string questionTable;
    std::string patternTable;
};

// Loads both tables and checks their rows (Check), so a level refuses rows it cannot show before it draws
// a question.
Tables LoadTables(const std::string& questionTable, const std::string& patternTable);

// The tables a run draws from: read and checked as LoadTables does, but the rows first read stay the ones
// handed out while the files read the same (RunHeldTable): every question reads the tables again, and the
// run's no-repeat memory knows a row by its place.
Tables RunTables(const std::string& questionTable, const std::string& patternTable);

// MasterDataException "<table>: row N: ..." for the first row a question could not be built from:
// a picture missing or whose name in the row's script lacks the right kana at its place, a wrong kana equal to
// the right one, a script or long-vowel set with fewer than two rows to draw (one of them short enough for
// level 1), a row without a partner (another row of its script whose right kana is its wrong kana), a
// question row asked twice.
void Check(const Tables& tables);
// The same for one level: every question of its catalogue row has a question row.
void CheckLevel(const Tables& tables, const ComprehensionTestMaster& level);
// For the written level: MasterDataException "<table>: row N: ..." for a drawable row whose right or wrong
// kana the handwriting table has no pattern of (the writing is recognised among those two).
void CheckHandwriting(const Tables& tables);

// The rows a question may draw: of its script, the asked kana not the name's first character.
std::vector<const PatternRow*> Candidates(const MasterTableObject<PatternRow>& patterns, bool isKatakana);
// Characters of a name (not bytes).
int NameLength(const std::string& name);
// The ordinal first index, in characters, of kana in name; -1 when it is not there.
int FirstIndexOf(const std::string& name, const std::string& kana);
// The picture of a row; MasterDataException naming the table when the picture table lacks it.
const CommonSpriteMaster& PictureOf(const PatternRow& row);

}  // namespace MyProject::CharacterLongVowel
