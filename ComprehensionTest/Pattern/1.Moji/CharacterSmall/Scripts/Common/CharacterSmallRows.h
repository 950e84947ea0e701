#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Master/ComprehensionTestCharacterSmallMaster/Master/Generated/Scripts/Runtime/ComprehensionTestCharacterSmall1PatternMaster.h"

namespace MyProject {
class CommonSpriteMaster;
}

namespace MyProject::CharacterSmall {

using PatternRow = ComprehensionTestCharacterSmall1PatternMaster;

// The look-alike kana table, in which every asked small kana has its row.
inline constexpr const char* SIMILAR_TABLE = "Master/comprehension_test_character_similar";

// A level's row and its patterns in the row's order, every one checked, with the tables they stand in.
struct Level {
    std::shared_ptr<const ComprehensionTestLevelMasterTableObject> levels;
    std::shared_ptr<const ComprehensionTestCharacterSmall1PatternMasterTableObject> patternRows;
    const ComprehensionTestLevelMaster* row = nullptr;
    std::vector<const PatternRow*> patterns;

    const PatternRow& Pattern(int patternId) const;
};

// The level row of a test id and its patterns, refused with MasterDataException "<table>: <row>: <fault>"
// when a question of level `level` (1 to 5) could not be drawn from them: no row, no pattern, a pattern id
// without a row, or a pattern CheckPattern refuses.
Level CheckedLevel(const std::string& levelTable, const std::string& patternTable, const std::string& comprehensionTestId, int level);

// A pattern refused naming the table and the pattern: not one small kana, too few wrong kana for the level
// (three on level 2, two on 5, else one), a wrong kana that repeats or is the small kana itself, a kana
// without a voice, no look-alike row of the small kana, or too few catalogue pictures passing the level's
// filter (two on level 3; on level 5 one for the small kana and one for every wrong kana).
void CheckPattern(const PatternRow& pattern, const std::string& patternTable, int level);

// The catalogue pictures (one per group) a question of the level may show for kana in the pattern's
// script: names of at most 6 characters holding exactly one small kana on level 1, at most 5 on the
// others; holding the kana except on level 5, whose second filter is the hidden character.
std::vector<const CommonSpriteMaster*> Candidates(int level, const std::string& kana, bool isKatakana);

// The ordinal first index, in characters, of kana in name; -1 when it is not there.
int FirstIndexOf(const std::string& name, const std::string& kana);

}  // namespace MyProject::CharacterSmall
