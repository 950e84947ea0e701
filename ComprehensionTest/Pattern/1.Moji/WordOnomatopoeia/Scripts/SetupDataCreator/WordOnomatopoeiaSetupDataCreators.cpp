/*
 * Draws the questions of the choice and written levels from the level, pattern and word tables.
 * LoadTables reads and validates a set of tables once, then serves it from a cache. Create first
 * asks for a record to review; failing that, it picks a pattern for the level, resolves its word
 * ids to rows and builds the record with the right answer's position. The written level also
 * checks its look-alike table before the first draw. Records point into the word table, so those
 * rows must outlive them.
 */
#include "ComprehensionTest/Pattern/1.Moji/WordOnomatopoeia/Scripts/SetupDataCreator/WordOnomatopoeiaSetupDataCreators.h"
#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <tuple>
#include <utility>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Misc/GetAllHideIndexesExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

namespace MyProject::WordOnomatopoeia {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, WordOnomatopoeiaSetupDataCreator1);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator5, WordOnomatopoeiaSetupDataCreator5);

namespace {

using ChoiceQuestionFlow::RefuseRow;
using ChoiceQuestionFlow::Review;

// A linear search that returns a pointer into the table, or null when the id is missing. On a
// repeated id the first row wins.
const WordRow* WordOf(const WordTable& words, int id) {
    for (const auto& row : words)
        if (row.PatternId() == id) return &row;
    return nullptr;
}

// Used where a row must exist, so a missing id throws instead of returning null. The reference
// points into the table passed in.
const ComprehensionTestWordOnomatopoeia1PatternMaster& PatternOf(const PatternTable& patterns, int id) {
    for (const auto& row : patterns)
        if (row.PatternId() == id) return row;
    throw Platform::InvalidOperationException("WordOnomatopoeia: pattern " + std::to_string(id) + " has no row");
}

const WordRow& WordOrThrow(const WordTable& words, int id) {
    if (const WordRow* row = WordOf(words, id)) return *row;
    throw Platform::InvalidOperationException("WordOnomatopoeia: word " + std::to_string(id) + " has no row");
}

// Finds the level row by the question's test id. The result refers to the loaded level table and
// is valid only while that table is.
const ComprehensionTestLevelChoiceCountMaster& LevelOf(const Tables& tables, const IHasComprehensionTestId& question) {
    const auto* level = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(
        std::span<const ComprehensionTestLevelChoiceCountMaster>(tables.levels->All()), question);
    if (!level) throw Platform::InvalidOperationException("WordOnomatopoeia: no level row for " + question.ComprehensionTestId());
    return *level;
}

// The kana of the word a written question may hide, as its character strings.
std::vector<std::string> HideableCharacters(const WordRow& word) {
    std::vector<std::string> out;
    // The indexes count characters, not bytes, which matters because a kana takes several bytes in
    // UTF-8.
    for (const int index : GetAllHideIndexesExtensionMethods::GetAllHideIndexes(word.OnomatopoeiaCharacters()))
        out.push_back(word.OnomatopoeiaCharacters().at(static_cast<size_t>(index)));
    return out;
}

}  // namespace

// Patterns are checked first because the level checks rely on them: the ids gathered in the first
// loop tell whether a level's pattern exists. Failures go to RefuseRow with the table and row
// name, and the code after each call relies on it not returning.
void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName,
              const WordTable& words, const std::string& wordTableName) {
    std::set<int> ids;
    for (const auto& row : patterns) {
        const std::string name = std::to_string(row.PatternId());
        if (!ids.insert(row.PatternId()).second) RefuseRow(patternTableName, name, "the pattern id is used twice");
        if (!WordOf(words, row.OnomatopoeiaPatternId()))
            RefuseRow(patternTableName, name, "the right word " + std::to_string(row.OnomatopoeiaPatternId()) + " has no row in " + wordTableName);
        for (const int wrong : row.IncorrectOnomatopoeiaPatternIds()) {
            // The right word among the wrong ones could be offered twice, or be printed on a wrong
            // picture, leaving two right answers.
            if (wrong == row.OnomatopoeiaPatternId()) RefuseRow(patternTableName, name, "the wrong words list the right word " + std::to_string(wrong));
            if (!WordOf(words, wrong)) RefuseRow(patternTableName, name, "the wrong word " + std::to_string(wrong) + " has no row in " + wordTableName);
        }
    }
    for (const auto& level : levels) {
        const std::string& name = level.ComprehensionTestId();
        const ComprehensionTestMaster* catalogue = ComprehensionTestMasterTable::FindByComprehensionTestId(name);
        // The next use of the catalogue row dereferences it, so a missing row has to stop here.
        if (!catalogue) RefuseRow(levelTableName, name, "no catalogue row has this level id");
        if (level.ChoiceCount() < 1) RefuseRow(levelTableName, name, "no choice");
        // Its title asks which of two.
        const bool printsWords = catalogue->TemplateName() == kPrintedWordsTemplate;
        if (printsWords && level.ChoiceCount() != 2) RefuseRow(levelTableName, name, "the printed-words level offers two choices, not " + std::to_string(level.ChoiceCount()));
        if (level.PatternIds().empty()) RefuseRow(levelTableName, name, "the pattern list is empty");
        for (size_t i = 0; i < level.PatternIds().size(); ++i) {
            const int id = level.PatternIds()[i];
            // The message quotes the text at the same position in the list, since the number alone
            // would not show what was entered.
            if (id <= 0) RefuseRow(levelTableName, name, "pattern id \"" + level.PatternIdsString()[i] + "\" is not a pattern id");
            if (!ids.count(id)) RefuseRow(levelTableName, name, "pattern id " + std::to_string(id) + " has no row in " + patternTableName);
            const auto& row = PatternOf(patterns, id);
            const size_t wrong = row.IncorrectOnomatopoeiaPatternIds().size();
            // One choice is the right word and the rest come from the wrong ones: three choices
            // need two wrong words, so a pattern with one is refused.
            if (static_cast<int>(wrong) < level.ChoiceCount() - 1)
                RefuseRow(levelTableName, name, "pattern " + std::to_string(id) + " has " + std::to_string(wrong) + " wrong words for " + std::to_string(level.ChoiceCount()) + " choices");
            // A wrong picture prints the word of another wrong row.
            if (printsWords && wrong < 2) RefuseRow(levelTableName, name, "pattern " + std::to_string(id) + " has fewer than two wrong words to print");
        }
    }
}

// Tests each kana that could be hidden in the level's words, not just one, because the draw picks
// the position at random. A row with an empty look-alike list counts as missing.
void ValidateLookAlikes(const ComprehensionTestLevelChoiceCountMaster& level, const std::string& levelTableName, const PatternTable& patterns,
                        const WordTable& words, SimilarRows similar, const std::string& similarTableName) {
    for (const int id : level.PatternIds()) {
        const WordRow& word = WordOrThrow(words, PatternOf(patterns, id).OnomatopoeiaPatternId());
        for (const std::string& kana : HideableCharacters(word)) {
            const bool found = std::any_of(similar.begin(), similar.end(), [&](const auto& s) { return s.Character() == kana && !s.SimilarCharacters().empty(); });
            if (!found)
                RefuseRow(levelTableName, level.ComprehensionTestId(),
                          "the kana " + kana + " of " + word.Onomatopoeia() + " (pattern " + std::to_string(id) + ") has no look-alike row in " + similarTableName);
        }
    }
}

Tables LoadTables(const std::string& levelTableName, const std::string& patternTableName, const std::string& wordTableName) {
    // Loaded and checked once: every question of every level reads the same tables.
    static std::mutex mutex;
    // Keyed by the three names together, so components configured with different tables get
    // separate entries.
    static std::map<std::tuple<std::string, std::string, std::string>, Tables> loaded;
    // Held through loading and validation, so a second caller waits and then finds the finished
    // entry instead of loading again.
    std::lock_guard lock(mutex);
    const auto key = std::make_tuple(levelTableName, patternTableName, wordTableName);
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    Tables tables{ComprehensionTestLevelChoiceCountMaster::LoadTableObject(levelTableName),
                  ComprehensionTestWordOnomatopoeia1PatternMaster::LoadTableObject(patternTableName), WorkOnomatopoeia1PatternMaster::LoadTableObject(wordTableName)};
    if (!tables.levels || !tables.patterns || !tables.words)
        throw Platform::InvalidOperationException("WordOnomatopoeia: cannot read " + levelTableName + ", " + patternTableName + " or " + wordTableName);
    Validate(*tables.levels, levelTableName, *tables.patterns, patternTableName, *tables.words, wordTableName);
    // Stored only after validation: tables that fail throw before this line, and the next call
    // tries them again.
    loaded.emplace(key, tables);
    return tables;
}

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // A reviewed record is returned as it was, with no new draw and no pattern id taken.
    if (auto review = Review<SetupData1>(setupData)) return *review;
    const Tables tables = GetTables();
    const auto& level = LevelOf(tables, setupData);
    const auto& row = PatternOf(*tables.patterns, UsedPatternIds::GetUnusedPatternId(level));
    // Holds the pattern's full list of wrong rows, not just those drawn as choices, so a printed
    // word may belong to a row that is not on screen.
    std::vector<const WordRow*> wrongRows;
    for (const int id : row.IncorrectOnomatopoeiaPatternIds()) wrongRows.push_back(&WordOrThrow(*tables.words, id));
    const std::vector<int> choiceIds =
        Sorvel::EnumerableExtensionMethods::RandomElements2(row.IncorrectOnomatopoeiaPatternIds(), row.OnomatopoeiaPatternId(), level.ChoiceCount());
    // Finds where the right id landed: ids 4, 7 with 7 right give index 1. If it were absent, the
    // index would equal the list size and the constructor's at() would throw.
    const int correctIndex = static_cast<int>(std::find(choiceIds.begin(), choiceIds.end(), row.OnomatopoeiaPatternId()) - choiceIds.begin());
    std::vector<const WordRow*> choices, pairs;
    for (const int id : choiceIds) choices.push_back(&WordOrThrow(*tables.words, id));
    // Ids 4, 7 with 7 right and wrong rows 4, 9 give pairs 9, 7. Rows are excluded by pointer,
    // which works because the same id resolves to the same table row in both lists.
    for (size_t i = 0; i < choices.size(); ++i)
        pairs.push_back(static_cast<int>(i) == correctIndex ? choices[i] : Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(wrongRows, choices[i]));
    return SetupData1(correctIndex, std::move(choices), std::move(pairs));
}

// Draws a word, hides one of its kana and offers that kana among look-alikes. The look-alike table
// is loaded on each new draw, but checked once per level and table name.
SetupData5 SetupDataCreator5::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = Review<SetupData5>(setupData)) return *review;
    const Tables tables = GetTables();
    const auto& level = LevelOf(tables, setupData);
    const auto similar = ComprehensionTestCharacterSimilarMaster::LoadTableObject(m_similarMasterTable);
    if (!similar) throw Platform::InvalidOperationException("WordOnomatopoeia: cannot read " + m_similarMasterTable);
    {
        // Checked when the level's first question is drawn, before any kana is asked.
        static std::mutex mutex;
        // Static, so the components share it and the mutex guards it. The pair includes the table
        // name because the same level could be used with another look-alike table.
        static std::set<std::pair<std::string, std::string>> checked;
        std::lock_guard lock(mutex);
        if (!checked.count({level.ComprehensionTestId(), m_similarMasterTable})) {
            ValidateLookAlikes(level, m_masterTable, *tables.patterns, *tables.words, similar->All(), m_similarMasterTable);
            // Recorded after the check has passed; a failed check throws first and is repeated at
            // the next draw.
            checked.insert({level.ComprehensionTestId(), m_similarMasterTable});
        }
    }
    const auto& row = PatternOf(*tables.patterns, UsedPatternIds::GetUnusedPatternId(level));
    const WordRow& word = WordOrThrow(*tables.words, row.OnomatopoeiaPatternId());
    // The position is an index into the word's characters and is stored in the record, where the
    // screen and the result cell use it to replace that character.
    const int hideIndex = Sorvel::EnumerableExtensionMethods::ElementAtRandom(GetAllHideIndexesExtensionMethods::GetAllHideIndexes(word.OnomatopoeiaCharacters()));
    const std::string kana = word.OnomatopoeiaCharacters().at(static_cast<size_t>(hideIndex));
    std::vector<std::string> choices = ComprehensionTestCharacterSimilarMasterExtensionMethods::GetChoiceCharacters(similar->All(), kana, level.ChoiceCount());
    // With characters れ, わ and わ hidden, the index is 1. A missing kana would give the list size,
    // which the constructor's at() rejects.
    const int correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), kana) - choices.begin());
    // The record keeps the address of the table's row, not of a local copy, since word is a
    // reference into the table.
    return SetupData5(correctIndex, std::move(choices), &word, hideIndex);
}

}  // namespace MyProject::WordOnomatopoeia
