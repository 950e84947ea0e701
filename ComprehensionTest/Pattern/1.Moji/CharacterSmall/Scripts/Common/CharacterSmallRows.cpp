/*
 * Loads a level's row with the patterns it names and refuses table data that no question could be
 * drawn from. CheckedLevel is the way in: it finds the row, resolves the pattern ids in the row's
 * order and hands each pattern to CheckPattern, which tests the pattern's own values first and
 * then counts the catalogue pictures that Candidates lets through. The first fault found ends the
 * check with an exception. Lengths and positions count characters, not bytes, because a kana takes
 * more than one byte in a std::string.
 */
#include "ComprehensionTest/Pattern/1.Moji/CharacterSmall/Scripts/Common/CharacterSmallRows.h"
#include <algorithm>
#include <set>
#include <span>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMasters.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMastersExtras.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/UI/StringSplitter/SmallCharacterUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::CharacterSmall {

namespace {

// Callers rely on this never returning: CheckedLevel dereferences the level row straight after its
// null test, with no return of its own.
[[noreturn]] void Refuse(const std::string& table, const std::string& row, const std::string& fault) {
    throw MasterDataException(table + ": " + row + ": " + fault);
}

int Length(const std::string& name) { return static_cast<int>(Sorvel::StringExtensionMethods::SplitByOneCharacter(name).size()); }

// Compares the whole string, so an empty cell or a pair such as きゃ does not pass for the ゃ in it.
bool IsSmallKana(const std::string& kana) {
    const auto& all = SmallCharacterUtils::CHARACTERS();
    return std::find(all.begin(), all.end(), kana) != all.end();
}

// An empty file name counts as no voice, the same as no value at all.
bool HasVoice(const std::string& kana) {
    const std::optional<std::string> voice = VoiceUtils::GetVoiceFileName(kana);
    return voice && !voice->empty();
}

// Level 2 shows four names of which one is right, hence three wrong kana.
size_t WrongNeeded(int level) { return level == 2 ? 3u : level == 5 ? 2u : 1u; }

}  // namespace

// Compares character by character: ゃ in しゃしん gives 1. A kana of two characters can never equal one
// element, so it gives -1.
int FirstIndexOf(const std::string& name, const std::string& kana) {
    const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(name);
    for (size_t i = 0; i < characters.size(); ++i)
        if (characters[i] == kana) return static_cast<int>(i);
    return -1;
}

// The limits differ by level: a name of six characters can pass on level 1 and on no other. Level
// 1 also wants a single small kana in the name, so that only one of its character buttons is
// right. Level 5 takes names without the kana too, because its second picture hides a wrong kana
// instead. The result is empty when nothing passes.
std::vector<const CommonSpriteMaster*> Candidates(int level, const std::string& kana, bool isKatakana) {
    std::vector<const CommonSpriteMaster*> out;
    for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::DistinctAll()) {
        const std::string& name = picture->GetName(isKatakana);
        const int length = Length(name);
        if (level == 1) {
            if (length < 7 && picture->ContainsName(isKatakana, kana) && SmallCharacterUtils::GetSmallCharacterCount(name) == 1) out.push_back(picture);
        } else if (length < 6 && (level == 5 || picture->ContainsName(isKatakana, kana))) {
            out.push_back(picture);
        }
    }
    return out;
}

void CheckPattern(const PatternRow& pattern, const std::string& patternTable, int level) {
    const std::string row = "pattern " + std::to_string(pattern.PatternId());
    const std::string& kana = pattern.CorrectCharacter();
    // Every small kana is voiced (a content test holds it), so the asked one needs no voice check of its own.
    if (!IsSmallKana(kana)) Refuse(patternTable, row, "asks " + kana + ", not one small kana");
    const std::vector<std::string>& wrong = pattern.IncorrectCharacters();
    if (wrong.size() < WrongNeeded(level))
        Refuse(patternTable, row, std::to_string(wrong.size()) + " wrong kana, level " + std::to_string(level) + " offers " + std::to_string(WrongNeeded(level)));
    // A failed insert reveals a repeat, which would put the same wrong choice into a question
    // twice.
    std::set<std::string> seen;
    for (const std::string& other : wrong) {
        if (other == kana) Refuse(patternTable, row, "the wrong kana " + other + " is the asked one");
        if (!seen.insert(other).second) Refuse(patternTable, row, "the wrong kana " + other + " twice");
        if (!HasVoice(other)) Refuse(patternTable, row, "the wrong kana " + other + " has no voice");
    }
    // The table is held in a local for as long as the search runs over its rows; only whether a
    // row was found matters here.
    const auto similars = ComprehensionTestCharacterSimilarMaster::LoadTableObject(SIMILAR_TABLE);
    if (!ComprehensionTestCharacterSimilarMasterExtensionMethods::FindByCharacter(std::span<const ComprehensionTestCharacterSimilarMaster>(similars->All()), kana))
        Refuse(patternTable, row, "no look-alike row of " + kana + " in " + SIMILAR_TABLE);
    const bool isKatakana = pattern.IsKatakana();
    const std::vector<const CommonSpriteMaster*> pictures = Candidates(level, kana, isKatakana);
    // Counts the level's pictures whose name holds a character. Except on level 5, Candidates has
    // already filtered by the asked kana, so for that kana this is the full count.
    auto holding = [&](const std::string& character) {
        return std::count_if(pictures.begin(), pictures.end(), [&](const CommonSpriteMaster* p) { return p->ContainsName(isKatakana, character); });
    };
    // Level 3 shows two pictures in one question, so a single one holding the kana is not enough.
    const long needed = level == 3 ? 2 : 1;
    if (holding(kana) < needed)
        Refuse(patternTable, row, std::to_string(holding(kana)) + " pictures of level " + std::to_string(level) + " hold " + kana + ", a question shows " +
                                      std::to_string(needed));
    // Covers the whole list, not just the two that the level requires: with three wrong kana in
    // the row, each of the three needs a picture.
    if (level == 5)
        for (const std::string& other : wrong)
            if (holding(other) < 1) Refuse(patternTable, row, "no picture of level 5 holds the wrong kana " + other);
}

// Searches only this level's patterns, so an id that exists in the table but belongs to another
// level throws. The test on row keeps the message from dereferencing null in a Level that was
// never filled.
const PatternRow& Level::Pattern(int patternId) const {
    for (const PatternRow* pattern : patterns)
        if (pattern->PatternId() == patternId) return *pattern;
    throw Platform::InvalidOperationException("pattern " + std::to_string(patternId) + " is not one of level " + (row ? row->ComprehensionTestId() : ""));
}

Level CheckedLevel(const std::string& levelTable, const std::string& patternTable, const std::string& comprehensionTestId, int level) {
    Level out;
    // The row and pattern pointers refer to rows of these tables, so the Level carries the shared
    // pointers along with them.
    out.levels = ComprehensionTestLevelMaster::LoadTableObject(levelTable);
    out.patternRows = PatternRow::LoadTableObject(patternTable);
    out.row = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestLevelMaster>(out.levels->All()),
                                                                                 comprehensionTestId);
    const std::string row = "level " + comprehensionTestId;
    if (!out.row) Refuse(levelTable, row, "no row");
    const std::vector<int>& ids = out.row->PatternIds();
    if (ids.empty()) Refuse(levelTable, row, "no pattern");
    for (size_t i = 0; i < ids.size(); ++i) {
        // An id of zero or less is not looked up and is refused like an unknown one. The message
        // quotes the row's own text at the same position. An id listed twice is checked and kept
        // twice.
        const PatternRow* pattern = ids[i] > 0 ? IHasPatternIdMasterExtensionMethods::FindByPatternId(out.patternRows->All(), ids[i]) : nullptr;
        if (!pattern) Refuse(levelTable, row, "pattern " + out.row->PatternIdsString().at(i) + " is not in " + patternTable);
        CheckPattern(*pattern, patternTable, level);
        out.patterns.push_back(pattern);
    }
    return out;
}

}  // namespace MyProject::CharacterSmall
