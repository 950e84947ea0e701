#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/ComprehensionTestCharacterFillMaster/Master/Generated/Scripts/Runtime/ComprehensionTestCharacterFill1PatternMaster.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMasters.h"

namespace MyProject {
class CommonSpriteMaster;
}

namespace MyProject::CharacterFill {

// The tables a level's question drawer is given in its template, by resource path; the look-alike table
// may be blank where the level offers no look-alike (level 4).
struct Tables {
    std::string levelTable;
    std::string patternTable;
    std::string similarTable;

    std::shared_ptr<const ComprehensionTestLevelMasterTableObject> Levels() const;
    std::shared_ptr<const ComprehensionTestCharacterFill1PatternMasterTableObject> Patterns() const;
    // Null for a blank path.
    std::shared_ptr<const ComprehensionTestCharacterSimilarMasterTableObject> Similars() const;
};

// A level's row with its patterns in the row's order, every one checked, and the tables they stand in
// (a table is read once per load and held by whoever uses its rows).
struct Level {
    std::shared_ptr<const ComprehensionTestLevelMasterTableObject> levels;
    std::shared_ptr<const ComprehensionTestCharacterFill1PatternMasterTableObject> patternRows;
    std::shared_ptr<const ComprehensionTestCharacterSimilarMasterTableObject> similars;
    const ComprehensionTestLevelMaster* row = nullptr;
    std::vector<const ComprehensionTestCharacterFill1PatternMaster*> patterns;

    const ComprehensionTestCharacterFill1PatternMaster& Pattern(int patternId) const;
};

// The level row of a test id and its patterns, refused (MasterDataException naming the table, the row and
// the fault) when a question of it could not be shown right: no row, no pattern, a pattern id that is
// not in the pattern table, fewer patterns than a question draws (patternsPerQuestion), patterns of both
// scripts where a question takes two (its pictures share one script), or a pattern CheckPattern refuses.
Level CheckedLevel(const Tables& tables, const std::string& comprehensionTestId, int patternsPerQuestion);

// For a level written by hand: a pattern refused (naming the pattern table and pattern) when its kana or a
// look-alike has no handwriting pattern to be recognised by.
void CheckHandwriting(const Level& level, const std::string& patternTable);

// A pattern refused naming the table and pattern: not one kana, no name, a name in the other script, a name
// without the kana, a name no catalogue picture (first of its group) carries in that script, or a kana
// without a look-alike (when a look-alike table is given).
void CheckPattern(const ComprehensionTestCharacterFill1PatternMaster& pattern, const std::string& patternTable,
                  std::span<const ComprehensionTestCharacterSimilarMaster> similars, bool withSimilars);

// The catalogue picture (first of its group) a pattern's name names: its hiragana form is the picture's Name.
const CommonSpriteMaster* PictureOfName(const std::string& name);

// Position of the first occurrence of the kana among the name's characters; -1 when none.
int HideIndexOf(const std::vector<std::string>& nameCharacters, const std::string& kana);

}  // namespace MyProject::CharacterFill
