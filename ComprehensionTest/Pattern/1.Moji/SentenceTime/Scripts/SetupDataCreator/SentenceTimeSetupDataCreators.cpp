/*
 * Loads the level and pattern tables, checks them, and draws questions from them. LoadTables
 * validates a pair of tables before caching it, so the drawing code can rely on every row having a
 * usable incorrect row. Both Create methods first return a record supplied by Review, if there is
 * one; otherwise Draw picks a row, and the two choices are shuffled before the right one's index
 * is found. The written level adds a check that its words leave a character to write.
 */
#include "ComprehensionTest/Pattern/1.Moji/SentenceTime/Scripts/SetupDataCreator/SentenceTimeSetupDataCreators.h"
#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

namespace MyProject::SentenceTime {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, SentenceTimeSetupDataCreator1);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator5, SentenceTimeSetupDataCreator5);

using ChoiceQuestionFlow::RefuseRow;

namespace {

// A linear search that returns a pointer into the table, or null when no row has the id. The
// pointer is good only as long as the table lives.
const PatternRow* FindRow(const PatternTable& patterns, int id) {
    for (const PatternRow& row : patterns)
        if (row.PatternId() == id) return &row;
    return nullptr;
}

// Splits into characters, not bytes: a kana takes several bytes in UTF-8, and the hide index
// counts characters.
std::vector<std::string> Characters(const PatternRow& row) { return Sorvel::StringExtensionMethods::SplitByOneCharacter(TimeWord(row)); }

}  // namespace

// Relies on RefuseRow not returning: wrong is dereferenced right after its null check.
void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName) {
    // The first pass settles unique ids and real time words for the whole table. The second needs
    // both, because FindRow stops at the first match and TimeWord throws for NONE.
    std::set<int> ids;
    for (const PatternRow& row : patterns) {
        const std::string name = std::to_string(row.PatternId());
        if (!ids.insert(row.PatternId()).second) RefuseRow(patternTableName, name, "the pattern id is used twice");
        if (row.TimeType() == TimeType::NONE) RefuseRow(patternTableName, name, "its TimeType is NONE");
    }
    for (const PatternRow& row : patterns) {
        const std::string name = std::to_string(row.PatternId());
        const PatternRow* wrong = FindRow(patterns, row.IncorrectPatternId());
        if (!wrong) RefuseRow(patternTableName, name, "incorrect pattern " + std::to_string(row.IncorrectPatternId()) + " has no row");
        if (wrong == &row) RefuseRow(patternTableName, name, "its incorrect pattern is the row itself");
        // Verb and time word must both differ, as the same rows serve levels asking either one. An
        // equal part would give two identical choices.
        if (wrong->Verb() == row.Verb()) RefuseRow(patternTableName, name, "its incorrect row has the same verb " + row.Verb());
        if (wrong->TimeType() == row.TimeType()) RefuseRow(patternTableName, name, "its incorrect row has the same time word " + TimeWord(row));
    }
    for (const ComprehensionTestLevelMaster& level : levels) {
        const std::string& name = level.ComprehensionTestId();
        if (!ComprehensionTestMasterTable::FindByComprehensionTestId(name)) RefuseRow(levelTableName, name, "no catalogue row has this level id");
        // An empty list would leave the level nothing to draw.
        if (level.PatternIds().empty()) RefuseRow(levelTableName, name, "the pattern list is empty");
        for (size_t i = 0; i < level.PatternIds().size(); ++i) {
            const int id = level.PatternIds()[i];
            // Quotes the entry's text from PatternIdsString at the same position, since the parsed
            // number alone may not show what was written in the table.
            if (id <= 0) RefuseRow(levelTableName, name, "pattern id \"" + level.PatternIdsString()[i] + "\" is not a pattern id");
            if (!FindRow(patterns, id)) RefuseRow(levelTableName, name, "pattern id " + std::to_string(id) + " has no row in " + patternTableName);
        }
    }
}

// Positions where the two words can be told apart by one written character. For あした against きのう
// the characters differ at 0, 1 and 2. A position is dropped if either side is a small character,
// and those past the end of the shorter word are not compared. The result can be empty even when
// the words differ.
std::vector<int> HideIndexes(const std::vector<std::string>& right, const std::vector<std::string>& wrong) {
    std::vector<int> out;
    for (size_t i = 0; i < std::min(right.size(), wrong.size()); ++i)
        if (!MyProjectUtils::IsSmallCharacter(right[i]) && !MyProjectUtils::IsSmallCharacter(wrong[i]) && right[i] != wrong[i]) out.push_back(static_cast<int>(i));
    return out;
}

// Kept apart from Validate because only the written level needs it; a pair of rows that fails here
// can still serve the choice levels.
void ValidateWritable(const ComprehensionTestLevelMaster& level, const std::string& levelTableName, const PatternTable& patterns,
                      const std::string& patternTableName) {
    for (const int id : level.PatternIds()) {
        const PatternRow* row = FindRow(patterns, id);
        const PatternRow* wrong = row ? FindRow(patterns, row->IncorrectPatternId()) : nullptr;
        if (!row || !wrong) RefuseRow(levelTableName, level.ComprehensionTestId(), "pattern id " + std::to_string(id) + " or its incorrect row has no row in " + patternTableName);
        if (HideIndexes(Characters(*row), Characters(*wrong)).empty())
            RefuseRow(levelTableName, level.ComprehensionTestId(),
                      "pattern " + std::to_string(id) + ": " + TimeWord(*row) + " against " + TimeWord(*wrong) + " leaves no character to write");
    }
}

Tables LoadTables(const std::string& levelTableName, const std::string& patternTableName) {
    // Loaded and checked once: every question of every level reads the same tables.
    static std::mutex mutex;
    // Keyed by both table names, so levels that share a pattern table but differ in level table
    // get separate entries.
    static std::map<std::pair<std::string, std::string>, Tables> loaded;
    // Held through loading and checking, so a second caller waits and then finds the finished
    // entry.
    std::lock_guard lock(mutex);
    const auto key = std::make_pair(levelTableName, patternTableName);
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    Tables tables{ComprehensionTestLevelMaster::LoadTableObject(levelTableName), PatternRow::LoadTableObject(patternTableName)};
    if (!tables.levels || !tables.patterns) throw Platform::InvalidOperationException("SentenceTime: cannot read " + levelTableName + " or " + patternTableName);
    // Runs before the entry is stored. If it throws, nothing is cached and the next call loads and
    // checks again.
    Validate(*tables.levels, levelTableName, *tables.patterns, patternTableName);
    loaded.emplace(key, tables);
    return tables;
}

namespace {

// Pointers into the tables given to Draw; they own nothing.
struct Drawn {
    const ComprehensionTestLevelMaster* level = nullptr;
    const PatternRow* row = nullptr;
    const PatternRow* wrong = nullptr;
};

Drawn Draw(const Tables& tables, const ComprehensionTestWorkPatternSetupData& setupData) {
    Drawn drawn;
    drawn.level = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestLevelMaster>(tables.levels->All()), setupData);
    if (!drawn.level) throw Platform::InvalidOperationException("SentenceTime: no level row for " + setupData.ComprehensionTestId());
    // Chosen among the level's own pattern ids through UsedPatternIds, which is asked for one not
    // yet used.
    const int id = UsedPatternIds::GetUnusedPatternId(*drawn.level);
    drawn.row = FindRow(*tables.patterns, id);
    if (!drawn.row) throw Platform::InvalidOperationException("SentenceTime: level " + setupData.ComprehensionTestId() + " drew pattern " + std::to_string(id) + ", which has no row");
    // Not checked for null here: Validate has already refused tables in which an incorrect row is
    // missing.
    drawn.wrong = FindRow(*tables.patterns, drawn.row->IncorrectPatternId());
    return drawn;
}

}  // namespace

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // A supplied record is returned as it is, with no new draw or shuffle, so its choice order and
    // index still match.
    if (auto review = ChoiceQuestionFlow::Review<SetupData1>(setupData)) return *review;
    const Drawn drawn = Draw(GetTables(), setupData);
    std::vector<const PatternRow*> choices{drawn.row, drawn.wrong};
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    // Searched after the shuffle, by pointer. Validate refuses a row that is its own incorrect
    // row, so the match is unique and the index is 0 or 1.
    const int correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), drawn.row) - choices.begin());
    return SetupData1(correctIndex, drawn.row, std::move(choices));
}

SetupData5 SetupDataCreator5::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ChoiceQuestionFlow::Review<SetupData5>(setupData)) return *review;
    // Kept in a local because both the draw and the check below use the same tables.
    const Tables tables = GetTables();
    const Drawn drawn = Draw(tables, setupData);
    // Every row the level may draw is checked before the first is asked.
    ValidateWritable(*drawn.level, m_masterTable, *tables.patterns, m_patternMasterTable);
    const std::vector<std::string> right = Characters(*drawn.row);
    const std::vector<std::string> wrong = Characters(*drawn.wrong);
    // The list has at least one entry, since ValidateWritable has just refused any level with a
    // row that leaves none.
    const int hideIndex = Sorvel::EnumerableExtensionMethods::ElementAtRandom(HideIndexes(right, wrong));
    std::vector<std::string> choices{right[static_cast<size_t>(hideIndex)], wrong[static_cast<size_t>(hideIndex)]};
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    // Found by value, which is unambiguous because HideIndexes keeps only positions where the
    // characters differ. For あした against きのう with hideIndex 1 the candidates are し and の; if they
    // are shuffled to の, し, the index is 1.
    const int correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), right[static_cast<size_t>(hideIndex)]) - choices.begin());
    return SetupData5(correctIndex, std::move(choices), drawn.row, hideIndex);
}

}  // namespace MyProject::SentenceTime
