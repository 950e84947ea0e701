/*
 * Loads the tables of a character-fill level and refuses faulty master data before a question is
 * drawn from it. CheckedLevel finds the level's row, resolves its pattern ids, runs CheckPattern
 * on each and gathers the result in a Level, which CheckHandwriting can then test against the
 * handwriting patterns. The first fault ends the check with a MasterDataException naming table and
 * row. Level keeps the loaded tables together with plain pointers into their rows, so the tables
 * must live as long as those pointers are used.
 */
#include "ComprehensionTest/Pattern/1.Moji/CharacterFill/Scripts/Common/CharacterFillRows.h"
#include <set>
#include "Platform/Core/Exceptions.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMastersExtras.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"

namespace MyProject::CharacterFill {

namespace {

[[noreturn]] void Refuse(const std::string& table, const std::string& row, const std::string& fault) {
    throw MasterDataException(table + ": " + row + ": " + fault);
}

// Folds the character to hiragana first, so カ is tested as か and one range serves both scripts.
// The comparison is by bytes, which in UTF-8 follows code point order, so a Latin letter falls
// below the range and a kanji above it. Two characters such as かき fail on the count.
bool IsKana(const std::string& text) {
    const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(text);
    if (characters.size() != 1) return false;
    const std::string hiragana = Sorvel::StringHiraganaKatakanaExtensionMethods::ToHiragana(text);
    return hiragana >= "ぁ" && hiragana <= "ゖ";
}

// Hiragana names are written in hiragana alone; katakana names may carry the long-vowel mark.
bool IsInScript(const std::string& name, bool isKatakana) {
    // The two scripts are tested differently: a katakana name needs each character to be katakana
    // or the long-vowel mark, while a hiragana name is only searched for katakana.
    for (const std::string& character : Sorvel::StringExtensionMethods::SplitByOneCharacter(name)) {
        if (isKatakana ? !(KatakanaUtils::IsKatakana(character) || character == "ー") : KatakanaUtils::IsKatakana(character)) return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<const ComprehensionTestLevelMasterTableObject> Tables::Levels() const { return ComprehensionTestLevelMaster::LoadTableObject(levelTable); }
std::shared_ptr<const ComprehensionTestCharacterFill1PatternMasterTableObject> Tables::Patterns() const {
    return ComprehensionTestCharacterFill1PatternMaster::LoadTableObject(patternTable);
}
// A blank table name means that the level works without look-alikes. The null result is the signal
// for it, and CheckedLevel and CheckHandwriting both leave out their look-alike step on it.
std::shared_ptr<const ComprehensionTestCharacterSimilarMasterTableObject> Tables::Similars() const {
    if (Sorvel::StringExtensionMethods::IsNullOrWhiteSpace(similarTable)) return nullptr;
    return ComprehensionTestCharacterSimilarMaster::LoadTableObject(similarTable);
}

// The search is made with the hiragana form, so ネコ and ねこ lead to the same picture. Because of
// this folding, a hit does not prove that the name is spelt as the picture spells it. The result
// is null when the catalogue has no match.
const CommonSpriteMaster* PictureOfName(const std::string& name) {
    return CommonSpriteMasterExtensionMethods::FindByName(CommonSpriteMasterTable::DistinctAll(),
                                                          Sorvel::StringHiraganaKatakanaExtensionMethods::ToHiragana(name));
}

// Gives the first place where the kana stands: こ in ね, こ is 1, and も in も, も is 0, so a repeated
// kana is hidden at its first place. The result is -1 when the name does not hold it.
int HideIndexOf(const std::vector<std::string>& nameCharacters, const std::string& kana) {
    for (size_t i = 0; i < nameCharacters.size(); ++i)
        if (nameCharacters[i] == kana) return static_cast<int>(i);
    return -1;
}

void CheckPattern(const ComprehensionTestCharacterFill1PatternMaster& pattern, const std::string& patternTable,
                  std::span<const ComprehensionTestCharacterSimilarMaster> similars, bool withSimilars) {
    const std::string row = "pattern " + std::to_string(pattern.PatternId());
    const std::string& kana = pattern.CorrectCharacter();
    if (!IsKana(kana)) Refuse(patternTable, row, "asks " + kana + ", not one kana");
    if (pattern.CommonSpriteNames().empty()) Refuse(patternTable, row, "names no picture");
    // The tests build on each other: the picture must be found before its spelling can be
    // compared, and the spelling must match before the kana is looked up in the picture's own
    // characters.
    for (const std::string& name : pattern.CommonSpriteNames()) {
        if (!IsInScript(name, pattern.IsKatakana())) Refuse(patternTable, row, "name " + name + " is not written in the script of " + kana);
        const CommonSpriteMaster* picture = PictureOfName(name);
        if (!picture) Refuse(patternTable, row, "name " + name + " is no picture of the catalogue (first of its group)");
        // Needed because PictureOfName ignores the script; here the name must equal the picture's
        // spelling in the pattern's script exactly.
        if (picture->GetName(pattern.IsKatakana()) != name) Refuse(patternTable, row, "name " + name + " is written " + picture->GetName(pattern.IsKatakana()) + " by its picture");
        if (HideIndexOf(picture->GetNameCharacters(pattern.IsKatakana()), kana) < 0) Refuse(patternTable, row, "name " + name + " does not hold " + kana);
    }
    if (withSimilars) {
        // A look-alike row counts only if it lists at least one kana other than the asked one; a
        // row repeating just the asked kana is refused like a missing row.
        const ComprehensionTestCharacterSimilarMaster* similar = ComprehensionTestCharacterSimilarMasterExtensionMethods::FindByCharacter(similars, kana);
        bool any = false;
        if (similar)
            for (const std::string& other : similar->SimilarCharacters()) any = any || other != kana;
        if (!any) Refuse(patternTable, row, "no look-alike kana of " + kana);
    }
}

// Throws instead of returning null, so callers can use the reference directly. If an id is listed
// twice, the first entry is returned, and both point to the same row.
const ComprehensionTestCharacterFill1PatternMaster& Level::Pattern(int patternId) const {
    for (const auto* pattern : patterns)
        if (pattern->PatternId() == patternId) return *pattern;
    throw Platform::InvalidOperationException("pattern " + std::to_string(patternId) + " is not one of level " + (row ? row->ComprehensionTestId() : ""));
}

// The asked kana and, where the level has a look-alike table, its look-alikes must each have a
// handwriting pattern. The known characters are gathered into a set once, before the loop over the
// patterns.
void CheckHandwriting(const Level& level, const std::string& patternTable) {
    std::set<std::string> written;
    for (const WorkHandwritingRecognitionPatternMaster& row : WorkHandwritingRecognitionPatternMasterTable::All()) written.insert(row.Character());
    for (const auto* pattern : level.patterns) {
        std::vector<std::string> kana{pattern->CorrectCharacter()};
        if (level.similars)
            if (const auto* similar = ComprehensionTestCharacterSimilarMasterExtensionMethods::FindByCharacter(level.similars->All(), pattern->CorrectCharacter()))
                kana.insert(kana.end(), similar->SimilarCharacters().begin(), similar->SimilarCharacters().end());
        for (const std::string& k : kana)
            if (!written.count(k)) Refuse(patternTable, "pattern " + std::to_string(pattern->PatternId()), "no handwriting pattern of " + k);
    }
}

Level CheckedLevel(const Tables& tables, const std::string& comprehensionTestId, int patternsPerQuestion) {
    Level level;
    // The tables are stored in the Level before any row is looked up, since the row and pattern
    // pointers taken below point into them and stay valid after the return only through this
    // ownership.
    level.levels = tables.Levels();
    level.patternRows = tables.Patterns();
    level.similars = tables.Similars();
    const auto& levels = level.levels;
    const auto& patterns = level.patternRows;
    const auto& similars = level.similars;
    level.row = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestLevelMaster>(levels->All()), comprehensionTestId);
    const std::string row = "level " + comprehensionTestId;
    if (!level.row) Refuse(tables.levelTable, row, "no row");
    const std::vector<int>& ids = level.row->PatternIds();
    if (ids.empty()) Refuse(tables.levelTable, row, "no pattern");
    std::set<int> distinct;
    for (size_t i = 0; i < ids.size(); ++i) {
        const int id = ids[i];
        // The message quotes the id's text form at the same position, not the parsed number, so
        // that the faulty entry can be found in the table.
        if (id <= 0) Refuse(tables.levelTable, row, "pattern id " + level.row->PatternIdsString().at(i) + " is not a pattern id");
        const ComprehensionTestCharacterFill1PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns->All(), id);
        if (!pattern) Refuse(tables.levelTable, row, "pattern " + std::to_string(id) + " is not in " + tables.patternTable);
        CheckPattern(*pattern, tables.patternTable, similars ? std::span<const ComprehensionTestCharacterSimilarMaster>(similars->All())
                                                             : std::span<const ComprehensionTestCharacterSimilarMaster>(),
                     similars != nullptr);
        // A repeated id stays in the pattern list but counts once here. Ids 3, 3, 5 make two
        // distinct patterns, too few for a question that draws three.
        distinct.insert(id);
        level.patterns.push_back(pattern);
    }
    if (static_cast<int>(distinct.size()) < patternsPerQuestion)
        Refuse(tables.levelTable, row, std::to_string(distinct.size()) + " patterns, a question draws " + std::to_string(patternsPerQuestion));
    // With one pattern per question a level may mix hiragana and katakana. With more, each pattern
    // is compared with the first, which is enough to prove that they all share one script.
    if (patternsPerQuestion > 1)
        for (const auto* pattern : level.patterns)
            if (pattern->IsKatakana() != level.patterns.front()->IsKatakana())
                Refuse(tables.levelTable, row,
                       "patterns " + std::to_string(level.patterns.front()->PatternId()) + " and " + std::to_string(pattern->PatternId()) +
                           " are of two scripts, and both pictures of a question are named in one");
    return level;
}

}  // namespace MyProject::CharacterFill
