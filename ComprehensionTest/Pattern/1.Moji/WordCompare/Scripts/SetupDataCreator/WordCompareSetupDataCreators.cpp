/*
 * Builds the question data of the word-and-opposite levels 1, 2 and 5 from the master tables. Each
 * Create hands back the data Review yields, if there is any; otherwise it finds the level row,
 * draws unused patterns with a picture pair each, and makes the choices. The tables come from
 * LoadTables, which checks a set through Validate before it enters a cache shared by the creators.
 * The setup data keeps plain pointers into those tables, so it depends on the cache holding them
 * for the rest of the run.
 */
#include "ComprehensionTest/Pattern/1.Moji/WordCompare/Scripts/SetupDataCreator/WordCompareSetupDataCreators.h"
#include <algorithm>
#include <map>
#include <optional>
#include <mutex>
#include <set>
#include <tuple>
#include <utility>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"

namespace MyProject {

// The result points into the caller's rows and holds no copies, so it must not outlive the table
// behind the span. An id without a match gives an empty list, which Validate uses as its test for
// a missing picture pair.
std::vector<const ComprehensionTestWordCompare1SpriteMaster*> ComprehensionTestWordCompare1SpriteMasterExtensionMethods::FindAllByPatternId(
    std::span<const ComprehensionTestWordCompare1SpriteMaster> rows, int patternId) {
    std::vector<const ComprehensionTestWordCompare1SpriteMaster*> out;
    for (const auto& row : rows)
        if (row.PatternId() == patternId) out.push_back(&row);
    return out;
}

namespace WordCompare {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, WordCompareSetupDataCreator1);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator2, WordCompareSetupDataCreator2);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator5, WordCompareSetupDataCreator5);

namespace {

using ChoiceQuestionFlow::Review;
using ChoiceQuestionFlow::RefuseRow;

// The first kana, which level 5 hides.
std::string FirstCharacter(const std::string& word) {
    // A kana takes several bytes in UTF-8, so the word is split into characters instead of taking
    // its first byte.
    const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(word);
    return characters.empty() ? std::string() : characters.front();
}

// Scans in table order and returns the first match, so if two rows share a word the earlier one
// stands for both. Null means no row; Validate turns that into a refusal and SetupDataCreator1
// into an exception.
const PatternRow* RowOfWord(const PatternTable& patterns, const std::string& word) {
    for (const auto& row : patterns)
        if (row.Word() == word) return &row;
    return nullptr;
}

// Returns a reference into the table, never a copy, because the creators store its address in the
// setup data. An unknown id throws, so callers need no null check.
const PatternRow& RowOfId(const PatternTable& patterns, int id) {
    for (const auto& row : patterns)
        if (row.PatternId() == id) return row;
    throw Platform::InvalidOperationException("WordCompare: pattern " + std::to_string(id) + " has no row");
}

// The row belongs to tables.levels, so the caller must keep its Tables value while it uses the
// reference.
const ComprehensionTestLevelChoiceCountMaster& LevelOf(const Tables& tables, const IHasComprehensionTestId& question) {
    const auto* level = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(
        std::span<const ComprehensionTestLevelChoiceCountMaster>(tables.levels->All()), question);
    if (!level) throw Platform::InvalidOperationException("WordCompare: no level row for " + question.ComprehensionTestId());
    return *level;
}

// A picture pair of the word not shown before in the run while any remain.
const SpriteRow& DrawPair(const Tables& tables, int patternId) {
    const auto pairs = ComprehensionTestWordCompare1SpriteMasterExtensionMethods::FindAllByPatternId(tables.sprites->All(), patternId);
    const SpriteRow* pair = UsedPatternMasters::Get(pairs);
    // The function returns a reference, so a null pick has to end here. Validate has already made
    // sure that each pattern a level lists has at least one pair to pick from.
    if (!pair) throw Platform::InvalidOperationException("WordCompare: pattern " + std::to_string(patternId) + " has no picture pair");
    return *pair;
}

}  // namespace

void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName,
              const SpriteTable& sprites, const std::string& spriteTableName) {
    // Filled by the pattern pass and read by the sprite and level passes, so the patterns must be
    // checked first.
    std::set<int> ids;
    for (const auto& row : patterns) {
        const std::string name = std::to_string(row.PatternId());
        // insert reports false in second when the id is already there: with ids 3, 7, 7 the third
        // row is refused.
        if (!ids.insert(row.PatternId()).second) RefuseRow(patternTableName, name, "the pattern id is used twice");
        if (row.Word().empty() || row.CorrectWord().empty()) RefuseRow(patternTableName, name, "a word is empty");
        if (row.Word() == row.CorrectWord()) RefuseRow(patternTableName, name, row.Word() + " is given as its own opposite");
        // Level 1 turns its button words back into rows, so the opposite, like each wrong word
        // below, needs a row of its own.
        if (!RowOfWord(patterns, row.CorrectWord())) RefuseRow(patternTableName, name, "the opposite " + row.CorrectWord() + " is no row's word");
        // Level 2 picks one element of this list at random for a pair that is not the right one,
        // so it needs at least one entry.
        if (row.IncorrectWords().empty()) RefuseRow(patternTableName, name, "no wrong word is listed");
        for (const std::string& wrong : row.IncorrectWords()) {
            // A wrong word equal to the opposite would give a level 1 question two right buttons,
            // of which only the first found would count, and could make a wrong pair in level 2
            // true.
            if (wrong == row.CorrectWord()) RefuseRow(patternTableName, name, "the wrong words list the opposite " + wrong);
            if (wrong == row.Word()) RefuseRow(patternTableName, name, "the wrong words list the word " + wrong + " itself");
            if (!RowOfWord(patterns, wrong)) RefuseRow(patternTableName, name, "the wrong word " + wrong + " is no row's word");
        }
        if (row.VoiceFileName().empty() || row.VoiceFileName2().empty()) RefuseRow(patternTableName, name, "a voice is missing");
    }
    std::set<int> spriteIds;
    for (const auto& row : sprites) {
        const std::string name = std::to_string(row.SpriteId());
        if (!spriteIds.insert(row.SpriteId()).second) RefuseRow(spriteTableName, name, "the sprite id is used twice");
        // Only this direction is checked here: a pattern may lack pictures as long as no level
        // asks it, which the level pass below tests.
        if (!ids.count(row.PatternId())) RefuseRow(spriteTableName, name, "pattern id " + std::to_string(row.PatternId()) + " has no row in " + patternTableName);
        if (row.SpriteFileName1().empty() || row.SpriteFileName2().empty()) RefuseRow(spriteTableName, name, "a picture is missing");
    }
    for (const auto& level : levels) {
        const std::string& name = level.ComprehensionTestId();
        if (!ComprehensionTestMasterTable::FindByComprehensionTestId(name)) RefuseRow(levelTableName, name, "no catalogue row has this level id");
        if (level.ChoiceCount() < 1) RefuseRow(levelTableName, name, "no choice");
        if (level.PatternIds().empty()) RefuseRow(levelTableName, name, "the pattern list is empty");
        // The parsed ids and their texts are read with the same index, so a refusal can quote the
        // entry as the table has it.
        for (size_t i = 0; i < level.PatternIds().size(); ++i) {
            const int id = level.PatternIds()[i];
            // Tested before the lookup, so that an entry of zero or less is reported by its text
            // and not as a missing row.
            if (id <= 0) RefuseRow(levelTableName, name, "pattern id \"" + level.PatternIdsString()[i] + "\" is not a pattern id");
            if (!ids.count(id)) RefuseRow(levelTableName, name, "pattern id " + std::to_string(id) + " has no row in " + patternTableName);
            if (ComprehensionTestWordCompare1SpriteMasterExtensionMethods::FindAllByPatternId(sprites.All(), id).empty())
                RefuseRow(levelTableName, name, "pattern id " + std::to_string(id) + " has no picture pair in " + spriteTableName);
        }
    }
}

void ValidateLookAlikes(const ComprehensionTestLevelChoiceCountMaster& level, const std::string& levelTableName, const PatternTable& patterns,
                        SimilarRows similar, const std::string& similarTableName) {
    // Only the patterns this level lists are checked; other words in the table may begin with a
    // kana that has no look-alike.
    for (const int id : level.PatternIds()) {
        const PatternRow& row = RowOfId(patterns, id);
        const std::string kana = FirstCharacter(row.CorrectWord());
        // A row for the kana with an empty look-alike list does not count, since it could not
        // supply the second choice.
        const bool found = std::any_of(similar.begin(), similar.end(), [&](const auto& s) { return s.Character() == kana && !s.SimilarCharacters().empty(); });
        if (!found)
            RefuseRow(levelTableName, level.ComprehensionTestId(),
                   "the first kana " + kana + " of " + row.CorrectWord() + " (pattern " + std::to_string(id) + ") has no look-alike row in " + similarTableName);
    }
}

Tables LoadTables(const std::string& levelTableName, const std::string& patternTableName, const std::string& spriteTableName) {
    // Loaded and checked once: every question of every level reads the same tables.
    static std::mutex mutex;
    // Keyed by all three names, so creators that name the same tables share one entry, while a
    // change of any name loads a set of its own.
    static std::map<std::tuple<std::string, std::string, std::string>, Tables> loaded;
    // Held through loading and checking, so a second caller waits and then finds the finished
    // entry instead of loading the tables again.
    std::lock_guard lock(mutex);
    const auto key = std::make_tuple(levelTableName, patternTableName, spriteTableName);
    // Copies three shared pointers, not the rows, so addresses taken from any returned Tables
    // point into the same cached tables.
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    Tables tables{ComprehensionTestLevelChoiceCountMaster::LoadTableObject(levelTableName), ComprehensionTestWordCompare1PatternMaster::LoadTableObject(patternTableName),
                  ComprehensionTestWordCompare1SpriteMaster::LoadTableObject(spriteTableName)};
    if (!tables.levels || !tables.patterns || !tables.sprites)
        throw Platform::InvalidOperationException("WordCompare: cannot read " + levelTableName + ", " + patternTableName + " or " + spriteTableName);
    Validate(*tables.levels, levelTableName, *tables.patterns, patternTableName, *tables.sprites, spriteTableName);
    // Stored only after Validate has passed. If loading or checking throws, the map stays without
    // the key and the next call tries again.
    loaded.emplace(key, tables);
    return tables;
}

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // Comes before any draw, so a question that already has its data takes no new pattern or
    // picture pair.
    if (auto review = Review<SetupData1>(setupData)) return *review;
    const Tables tables = GetTables();
    const auto& level = LevelOf(tables, setupData);
    const PatternRow& row = RowOfId(*tables.patterns, UsedPatternIds::GetUnusedPatternId(level));
    const std::vector<std::string> words = Sorvel::EnumerableExtensionMethods::RandomElements2(row.IncorrectWords(), row.CorrectWord(), level.ChoiceCount());
    // The place of the opposite is looked up after the draw. If the words are A, B and the
    // opposite, find stops at the third and the index is 2. Validate keeps the opposite out of the
    // wrong words, so it cannot also match a wrong one.
    const int correctIndex = static_cast<int>(std::find(words.begin(), words.end(), row.CorrectWord()) - words.begin());
    const SpriteRow& pair = DrawPair(tables, row.PatternId());
    std::vector<const PatternRow*> choices;
    for (const std::string& word : words) {
        const PatternRow* choice = RowOfWord(*tables.patterns, word);
        // A missing row throws instead of being skipped, because a skipped word would shift the
        // later choices and correctIndex would name another button.
        if (!choice) throw Platform::InvalidOperationException("WordCompare: " + word + " is no row's word");
        choices.push_back(choice);
    }
    // The local Tables ends with this call, but the cache in LoadTables still owns the rows that
    // these pointers refer to.
    return SetupData1(&row, &pair, correctIndex, std::move(choices));
}

SetupData2 SetupDataCreator2::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = Review<SetupData2>(setupData)) return *review;
    const Tables tables = GetTables();
    const auto& level = LevelOf(tables, setupData);
    std::vector<const PatternRow*> rows;
    for (const int id : UsedPatternIds::GetUnusedPatternIds(level, level.ChoiceCount())) rows.push_back(&RowOfId(*tables.patterns, id));
    const int correctIndex = Sorvel::EngineRandom::Range(0, static_cast<int>(rows.size()));
    std::vector<const SpriteRow*> pairs;
    std::vector<std::string> secondWords;
    // Pairs and second words are added in the order of rows, so one index names the same question
    // half in all three lists. With two rows and correctIndex 1, the first gets one of its own
    // wrong words and the second its opposite.
    for (size_t i = 0; i < rows.size(); ++i) {
        pairs.push_back(&DrawPair(tables, rows[i]->PatternId()));
        secondWords.push_back(static_cast<int>(i) == correctIndex ? rows[i]->CorrectWord()
                                                                  : Sorvel::EnumerableExtensionMethods::ElementAtRandom(rows[i]->IncorrectWords()));
    }
    return SetupData2(std::move(rows), std::move(pairs), correctIndex, std::move(secondWords));
}

SetupData5 SetupDataCreator5::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = Review<SetupData5>(setupData)) return *review;
    const Tables tables = GetTables();
    const auto& level = LevelOf(tables, setupData);
    // This table is not part of Tables, so it is fetched and tested here on each call that builds
    // a new question.
    const auto similar = ComprehensionTestCharacterSimilarMaster::LoadTableObject(m_similarMasterTable);
    if (!similar) throw Platform::InvalidOperationException("WordCompare: cannot read " + m_similarMasterTable);
    {
        // Checked when the level's first question is drawn, before any kana is asked.
        static std::mutex mutex;
        static std::set<std::pair<std::string, std::string>> checked;
        // Held during the check, so another caller with the same level cannot see the entry and go
        // on before the outcome is known. The block ends before the draw, which runs without the
        // lock.
        std::lock_guard lock(mutex);
        // The entry is made before the check and second is true only for the first caller, so
        // later questions of this level and look-alike table skip it.
        if (checked.insert({level.ComprehensionTestId(), m_similarMasterTable}).second) {
            try {
                ValidateLookAlikes(level, m_masterTable, *tables.patterns, similar->All(), m_similarMasterTable);
            } catch (...) {
                // Takes the entry back after a failure; otherwise the next question would find it
                // and skip a check that never passed.
                checked.erase({level.ComprehensionTestId(), m_similarMasterTable});
                throw;
            }
        }
    }
    const PatternRow& row = RowOfId(*tables.patterns, UsedPatternIds::GetUnusedPatternId(level));
    const std::string kana = FirstCharacter(row.CorrectWord());
    // Two choices are asked for, the right kana and one look-alike, and ValidateLookAlikes has
    // made sure that the kana has a row to draw from.
    std::vector<std::string> choices = ComprehensionTestCharacterSimilarMasterExtensionMethods::GetChoiceCharacters(similar->All(), kana, 2);
    const int correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), kana) - choices.begin());
    const SpriteRow& pair = DrawPair(tables, row.PatternId());
    // The hidden index is 0 because the kana came from FirstCharacter; the two must change
    // together. SetupData5 reads the right character with at(correctIndex), so a kana absent from
    // the choices throws there.
    return SetupData5(correctIndex, std::move(choices), &row, &pair, 0);
}

}  // namespace WordCompare

}  // namespace MyProject
