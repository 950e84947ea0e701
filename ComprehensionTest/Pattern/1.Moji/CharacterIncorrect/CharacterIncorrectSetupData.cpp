/*
 * Builds the records behind the mirrored-kana questions and checks the tables they are drawn from.
 * Each Create first returns a reviewed record if there is one; otherwise it gets the tables
 * through LoadTables, lets NextPattern pick a row for the level, draws from the pictures that fit
 * that row and finds where the asked kana stands in the name. LoadTables runs Validate before it
 * caches a pair of tables. Validate uses the same candidate helpers as the creators, so a change
 * to a helper alters both the draw and the check. SetupDataCreator1 also starts its question and
 * remembers the position for CorrectIndex.
 */
#include "ComprehensionTest/Pattern/1.Moji/CharacterIncorrect/CharacterIncorrectSetupData.h"
#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMasters.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "ComprehensionTest/Common/Controller/ReviewedRecord.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

namespace MyProject::CharacterIncorrect {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, CharacterIncorrectSetupDataCreator1);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator2, CharacterIncorrectSetupDataCreator2);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator3, CharacterIncorrectSetupDataCreator3);

namespace {

using Pictures = std::vector<const CommonSpriteMaster*>;
// Creator 2 keeps to names that fit its two buttons.
constexpr int kMaxShortName = 6;
// Every asked kana has its look-alike row here, which the kana tests share.
constexpr const char* kSimilarTable = "Master/comprehension_test_character_similar";

// Gives the first position, or -1 when the character is absent: in い, る, か the kana か is at 2.
// Positions count list entries, not bytes, so callers pass a name already split into characters.
int IndexOf(const std::vector<std::string>& characters, const std::string& character) {
    const auto it = std::find(characters.begin(), characters.end(), character);
    return it == characters.end() ? -1 : static_cast<int>(it - characters.begin());
}

bool Contains(const std::vector<std::string>& names, const std::string& name) { return std::find(names.begin(), names.end(), name) != names.end(); }

// Creator 1: the listed pictures whose name in the row's script repeats no character.
Pictures Candidates1(const ComprehensionTestCharacterIncorrect1PatternMaster& row) {
    // Names are compared as exact text in the row's script, so a name listed in the other script
    // finds nothing here, whereas Candidates3 converts to hiragana first. Without repeats, the
    // asked kana has a single position in the name.
    Pictures out;
    for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::DistinctAll()) {
        const std::string& name = picture->GetName(row.IsKatakana());
        if (Contains(row.CommonSpriteNames(), name) && Sorvel::StringExtensionMethods::HasNoDuplicateChars(name)) out.push_back(picture);
    }
    return out;
}

// Creator 2: the pictures of short names (the listed ones among them are drawn).
Pictures ShortNames(bool isKatakana) {
    // The row plays no part here: SetupDataCreator2 narrows the list while drawing, and Validate
    // does so with Contains. A name of six characters is kept, one of seven is dropped.
    Pictures out;
    for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::DistinctAll())
        if (static_cast<int>(picture->GetNameCharacters(isKatakana).size()) <= kMaxShortName) out.push_back(picture);
    return out;
}

// Creator 3: each listed name, in hiragana, as the first catalogue row of that name.
Pictures Candidates3(const ComprehensionTestCharacterIncorrect1PatternMaster& row, std::string* missing = nullptr) {
    // When missing is given, an unknown name does not stop the loop: the string ends up with the
    // last unknown name and the pictures found are still returned. Validate uses this to report
    // the fault with its table and row. SetupDataCreator3 leaves it null and gets an exception
    // instead.
    Pictures out;
    for (const std::string& listed : row.CommonSpriteNames()) {
        const std::string hiragana = Sorvel::StringHiraganaKatakanaExtensionMethods::ToHiragana(listed);
        const CommonSpriteMaster* found = nullptr;
        for (const CommonSpriteMaster& picture : CommonSpriteMasterTable::All())
            if (picture.GetName(false) == hiragana) {
                found = &picture;
                break;
            }
        if (found) out.push_back(found);
        else if (missing) *missing = listed;
        else throw Platform::InvalidOperationException("CharacterIncorrect: no catalogue picture is named " + listed);
    }
    return out;
}

// Checking ends at the first fault, since this throws; being noreturn, it also lets the code after
// a failed test rely on the tested condition.
[[noreturn]] void Refuse(const std::string& table, const std::string& row, const std::string& fault) {
    throw Platform::InvalidOperationException(table + " row " + row + ": " + fault);
}

}  // namespace

// m_correctIndex is declared first in the struct, so it is computed before the two parameters are
// moved from. Members are initialised in declaration order, not in the order of this list;
// declared after the moved members, it would search emptied values.
SetupData1::SetupData1(const CommonSpriteMaster* commonSpriteMaster, bool isKatakana, int hideIndex, std::string correctCharacter,
                       std::vector<std::string> choiceCharacters)
    : m_correctIndex(IndexOf(choiceCharacters, correctCharacter)),
      m_commonSpriteMaster(commonSpriteMaster),
      m_isKatakana(isKatakana),
      m_hideIndex(hideIndex),
      m_correctCharacter(std::move(correctCharacter)),
      m_choiceCharacters(std::move(choiceCharacters)) {}

// The correct picture is read from the parameter before the vector is moved, which again rests on
// the declaration order in the struct. The call to at() throws for an index outside the list,
// including a negative one, which the cast turns into a huge number.
SetupData3::SetupData3(int correctIndex, std::vector<const CommonSpriteMaster*> choiceCommonSpriteMasters, std::vector<int> hideIndexes, bool isKatakana)
    : m_correctIndex(correctIndex),
      m_correctCommonSpriteMaster(choiceCommonSpriteMasters.at(static_cast<size_t>(correctIndex))),
      m_choiceCommonSpriteMasters(std::move(choiceCommonSpriteMasters)),
      m_hideIndexes(std::move(hideIndexes)),
      m_isKatakana(isKatakana) {}

// Pattern rows are checked first because the level loop at the end needs the complete set of their
// ids.
void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName) {
    const auto similarTable = ComprehensionTestCharacterSimilarMaster::LoadTableObject(kSimilarTable);
    if (!similarTable) throw Platform::InvalidOperationException(std::string("CharacterIncorrect: cannot read ") + kSimilarTable);
    std::set<std::string> similar;
    for (const auto& row : *similarTable) similar.insert(row.Character());
    std::set<int> ids;
    for (const auto& row : patterns) {
        const std::string name = std::to_string(row.PatternId());
        // insert reports false for an id already in the set. NextPattern returns the first row
        // with the drawn id, so a second row with the same id could not be reached.
        if (!ids.insert(row.PatternId()).second) Refuse(patternTableName, name, "the pattern id is used twice");
        // IndexOf compares whole characters, so an entry of two kana would match no position in a
        // split name.
        if (CloneExtensionMethods::CharacterCount(row.CorrectCharacter()) != 1) Refuse(patternTableName, name, "\"" + row.CorrectCharacter() + "\" is not one kana");
        if (!similar.count(row.CorrectCharacter())) Refuse(patternTableName, name, row.CorrectCharacter() + " has no look-alike row");
        if (row.CommonSpriteNames().empty()) Refuse(patternTableName, name, "no picture is listed");
        // The names are looked up with the helper of creator 3, and an empty string afterwards
        // means that each listed name was found.
        std::string missing;
        const Pictures listed = Candidates3(row, &missing);
        if (!missing.empty()) Refuse(patternTableName, name, "no catalogue picture is named " + missing);
        // Each listed picture must hold the kana, not just one of them, because a draw may land on
        // any. For か, いるか passes and いぬ is refused.
        for (const CommonSpriteMaster* picture : listed)
            if (picture->GetName(row.IsKatakana()).find(row.CorrectCharacter()) == std::string::npos)
                Refuse(patternTableName, name, picture->GetName(row.IsKatakana()) + " does not hold " + row.CorrectCharacter());
        // From here on the row is tested against the needs of each creator in turn: 1 needs a
        // listed name without repeats, 2 a short listed name, 3 two pictures.
        if (Candidates1(row).empty()) Refuse(patternTableName, name, "no listed picture names " + row.CorrectCharacter() + " without a repeated character");
        bool hasShort = false;
        for (const CommonSpriteMaster* picture : ShortNames(row.IsKatakana())) hasShort = hasShort || Contains(row.CommonSpriteNames(), picture->GetName(row.IsKatakana()));
        if (!hasShort) Refuse(patternTableName, name, "no listed picture has a name of at most " + std::to_string(kMaxShortName) + " characters");
        // Distinct group ids are counted rather than pictures, so three listed pictures that share
        // one group count as 1 and the row is refused.
        std::set<std::string> groups;
        for (const CommonSpriteMaster* picture : listed) groups.insert(picture->CommonSpriteGroupId());
        if (groups.size() < 2) Refuse(patternTableName, name, "fewer than two pictures of different groups are listed");
    }
    for (const auto& level : levels) {
        const std::string& name = level.ComprehensionTestId();
        if (!ComprehensionTestMasterTable::FindByComprehensionTestId(name)) Refuse(levelTableName, name, "no catalogue row has this level id");
        if (level.PatternIds().empty()) Refuse(levelTableName, name, "the pattern list is empty");
        // The numeric test comes before the lookup so that the message can quote the text of the
        // entry, taken from the same position in PatternIdsString.
        for (size_t i = 0; i < level.PatternIds().size(); ++i) {
            const int id = level.PatternIds()[i];
            if (id <= 0) Refuse(levelTableName, name, "pattern id \"" + level.PatternIdsString()[i] + "\" is not a pattern id");
            if (!ids.count(id)) Refuse(levelTableName, name, "pattern id " + std::to_string(id) + " has no row in " + patternTableName);
        }
    }
}

// Covers only the patterns that the given level lists. The names tested are those from
// Candidates1, the same set SetupDataCreator1 draws from, so a change to that helper also changes
// which characters need a handwriting pattern.
void ValidateHandwriting(const Tables& tables, const std::string& patternTableName, const std::string& comprehensionTestId) {
    std::set<std::string> written;
    for (const WorkHandwritingRecognitionPatternMaster& pattern : WorkHandwritingRecognitionPatternMasterTable::All()) written.insert(pattern.Character());
    const ComprehensionTestLevelMaster* level = nullptr;
    for (const auto& row : *tables.levels)
        if (row.ComprehensionTestId() == comprehensionTestId) level = &row;
    if (!level) throw Platform::InvalidOperationException("CharacterIncorrect: no level row for " + comprehensionTestId);
    for (const auto& row : *tables.patterns) {
        // Patterns used only by other levels are skipped, so they may hold kana that have no
        // handwriting pattern.
        if (std::find(level->PatternIds().begin(), level->PatternIds().end(), row.PatternId()) == level->PatternIds().end()) continue;
        const std::string name = std::to_string(row.PatternId());
        if (!written.count(row.CorrectCharacter())) Refuse(patternTableName, name, "no handwriting pattern of " + row.CorrectCharacter());
        // The whole name is tested and not just the asked kana: for いるか with か asked, い and る need
        // a pattern too.
        for (const CommonSpriteMaster* picture : Candidates1(row))
            for (const std::string& character : picture->GetNameCharacters(row.IsKatakana()))
                if (!written.count(character)) Refuse(patternTableName, name, "no handwriting pattern of " + character + " in " + picture->GetName(row.IsKatakana()));
    }
}

Tables LoadTables(const std::string& levelTableName, const std::string& patternTableName) {
    // Loaded and checked once: every question of every level reads the same two tables.
    static std::mutex mutex;
    static std::map<std::pair<std::string, std::string>, Tables> loaded;
    // The lock is held through loading and checking, so a second caller waits and then finds the
    // cached entry. The mutex is not recursive: nothing called below, Validate included, may call
    // LoadTables again.
    std::lock_guard lock(mutex);
    const auto key = std::make_pair(levelTableName, patternTableName);
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    Tables tables{ComprehensionTestLevelMaster::LoadTableObject(levelTableName), ComprehensionTestCharacterIncorrect1PatternMaster::LoadTableObject(patternTableName)};
    if (!tables.levels || !tables.patterns) throw Platform::InvalidOperationException("CharacterIncorrect: cannot read " + levelTableName + " or " + patternTableName);
    // Validate throws before the entry is stored, so tables with a fault are not cached and the
    // next call loads and checks them again.
    Validate(*tables.levels, levelTableName, *tables.patterns, patternTableName);
    loaded.emplace(key, tables);
    return tables;
}

// The returned reference points into the pattern table. The creators pass a temporary Tables, and
// the row outlives it because the cache in LoadTables keeps its own shared pointer and does not
// drop entries. If the cache were ever cleared, callers would have to hold the Tables themselves.
const ComprehensionTestCharacterIncorrect1PatternMaster& NextPattern(const Tables& tables, const IHasComprehensionTestId& question) {
    const ComprehensionTestLevelMaster* level =
        IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestLevelMaster>(tables.levels->All()), question);
    if (!level) throw Platform::InvalidOperationException("CharacterIncorrect: no level row for " + question.ComprehensionTestId());
    // The id is drawn from the level's own list; the loop below then finds its row, and an id
    // without one ends in an exception, not in a default row.
    const int id = UsedPatternIds::GetUnusedPatternId(*level);
    for (const auto& row : *tables.patterns)
        if (row.PatternId() == id) return row;
    throw Platform::InvalidOperationException("CharacterIncorrect: level " + question.ComprehensionTestId() + " drew pattern " + std::to_string(id) + ", which has no row");
}

namespace {
// Being noreturn, this lets the creators use the picture after their test without a further
// branch.
[[noreturn]] void NoPicture(const ComprehensionTestCharacterIncorrect1PatternMaster& row) {
    throw Platform::InvalidOperationException("CharacterIncorrect: pattern " + std::to_string(row.PatternId()) + " has no picture to draw");
}
}  // namespace

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // A reviewed record is returned before any draw, so a review takes neither a new pattern nor a
    // new picture.
    if (auto review = ReviewedRecord<SetupData1>(setupData)) return *review;
    const auto& row = NextPattern(GetTables(), setupData);
    const bool isKatakana = row.IsKatakana();
    const Pictures candidates = Candidates1(row);
    const CommonSpriteMaster* picture = UsedCommonSpriteManager::UnusedElementAtRandom(candidates);
    if (!picture) NoPicture(row);
    std::vector<std::string> characters = picture->GetNameCharacters(isKatakana);
    // The position must be found before the characters are moved into the record. For いるか with か
    // asked, m_hideIndex is 2, and the record's constructor finds the same 2 for m_correctIndex.
    const int hideIndex = IndexOf(characters, row.CorrectCharacter());
    return SetupData1(picture, isKatakana, hideIndex, row.CorrectCharacter(), std::move(characters));
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupDataCreator1::AskOnAsync(Platform::Component& core,
                                                                                        ComprehensionTestWorkPatternSetupData setupData) {
    const SetupData1 record = Create(setupData);
    // Stored before the await, so CorrectIndex can answer while the question is still being set
    // up. The record is a local of the coroutine and lasts until the core's SetupAsync returns.
    m_correctIndex = record.m_hideIndex;
    const CommonSpriteMaster& picture = *record.m_commonSpriteMaster;
    co_return co_await CharacterFillCore::CoreAs<CharacterFillControllerCore6>(&core, "CharacterIncorrect")
        .SetupAsync(setupData, record, record.m_hideIndex, picture, picture.GetNameCharacters(record.m_isKatakana), record.m_isKatakana);
}

std::optional<int> SetupDataCreator1::CorrectIndex() const {
    // The field starts at -1, so before the first AskOnAsync there is no index to give. Position 0
    // is a real answer and is returned as such.
    if (m_correctIndex < 0) return std::nullopt;
    return m_correctIndex;
}

SetupData2 SetupDataCreator2::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData2>(setupData)) return *review;
    const auto& row = NextPattern(GetTables(), setupData);
    const bool isKatakana = row.IsKatakana();
    const Pictures candidates = ShortNames(isKatakana);
    // The draw gets all short names plus a predicate, not a list filtered beforehand; the
    // predicate accepts only the names the row lists, compared in the row's script.
    const CommonSpriteMaster* picture = UsedCommonSpriteManager::UnusedElementAtRandom(
        candidates, [&row, isKatakana](const CommonSpriteMaster& p) { return Contains(row.CommonSpriteNames(), p.GetName(isKatakana)); });
    if (!picture) NoPicture(row);
    // A repeated kana is shown mirrored at its first place.
    const int hideIndex = IndexOf(picture->GetNameCharacters(isKatakana), row.CorrectCharacter());
    // The side of the right answer is drawn separately from the picture, and m_hideIndex applies
    // to the name on either button.
    return SetupData2{Sorvel::EngineRandom::Range(0, 2), picture, isKatakana, hideIndex};
}

SetupData3 SetupDataCreator3::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ReviewedRecord<SetupData3>(setupData)) return *review;
    const auto& row = NextPattern(GetTables(), setupData);
    // The script is taken from the asked kana itself, where creators 1 and 2 read the row's flag.
    const bool isKatakana = KatakanaUtils::IsKatakana(row.CorrectCharacter());
    const Pictures candidates = Candidates3(row);
    Pictures pictures = UsedCommonSpriteManager::UnusedElementsAtRandom(candidates, 2);
    // Both sides need a picture, so a draw of one is refused just like a draw of none.
    if (pictures.size() < 2) NoPicture(row);
    std::vector<int> hideIndexes;
    // The kana may stand elsewhere in each name, so every picture gets its own position in the
    // same order: for か, the pictures いるか and かめ give 2 and 0. The loop has to run before the
    // pictures are moved into the record.
    for (const CommonSpriteMaster* picture : pictures) hideIndexes.push_back(IndexOf(picture->GetNameCharacters(isKatakana), row.CorrectCharacter()));
    return SetupData3(Sorvel::EngineRandom::Range(0, 2), std::move(pictures), std::move(hideIndexes), isKatakana);
}

}  // namespace MyProject::CharacterIncorrect
