/*
 * Turns a question's rows in two master tables into a finished record: numbers drawn from one
 * range, the index of the largest or smallest, a given number and a layout. Create first asks for
 * a reviewed record and draws only when there is none. It then takes the tables from LoadTables,
 * which reads and validates a pair of table names on first use and serves it from a shared, locked
 * cache afterwards. Validate runs before a pair enters that cache, so Create works on rows that
 * have passed its checks.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberLarge/Scripts/SetupDataCreator/NumberLargeSetupDataCreator1.h"
#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"

namespace MyProject::NumberLarge {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, NumberLargeSetupDataCreator1);

namespace {

using ChoiceQuestionFlow::RefuseRow;

// The numbers a number voice reads.
constexpr int kHighest = 100;

// The result points into the table itself, so the caller must keep the table alive while using it;
// Create does so through its local Tables. An id without a row gives null.
const PatternRow* RangeOf(const PatternTable& patterns, int id) {
    for (const auto& row : patterns)
        if (row.PatternId() == id) return &row;
    return nullptr;
}

}  // namespace

// Ranges are checked before levels, because the level checks look ranges up by id and rely on
// their counts. The first fault ends the check.
void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName) {
    std::set<int> ids;
    for (const auto& range : patterns) {
        const std::string name = std::to_string(range.PatternId());
        if (!ids.insert(range.PatternId()).second) RefuseRow(patternTableName, name, "the range id is used twice");
        if (range.Count() < 1) RefuseRow(patternTableName, name, "the range is empty");
        // The last number of a range is start + count - 1: start 91 with count 10 ends at 100 and
        // passes, while start 92 with the same count ends at 101 and is refused.
        if (range.StartNumber() < 0 || range.StartNumber() + range.Count() - 1 > kHighest)
            RefuseRow(patternTableName, name, "numbers outside 0 to " + std::to_string(kHighest) + " are read by no voice");
    }
    // The key is the pair of level id and task number, so one level may have many questions as
    // long as their task numbers differ.
    std::set<std::pair<std::string, int>> questions;
    for (const auto& level : levels) {
        const std::string name = level.ComprehensionTestId() + " " + std::to_string(level.TaskNumber());
        if (!questions.insert({level.ComprehensionTestId(), level.TaskNumber()}).second) RefuseRow(levelTableName, name, "the question is given twice");
        if (!ComprehensionTestMasterTable::FindByComprehensionTestId(level.ComprehensionTestId())) RefuseRow(levelTableName, name, "no catalogue row has this level id");
        if (level.ChoiceCount() < 1) RefuseRow(levelTableName, name, "no choice");
        if (level.ChoiceCount() > 4) RefuseRow(levelTableName, name, "more choices than a 2 x 2 layout places");
        if (level.PatternIds().empty()) RefuseRow(levelTableName, name, "the range list is empty");
        // Every listed range must fit, not just one, since Create may be given any id of the list.
        for (const int id : level.PatternIds()) {
            const PatternRow* range = RangeOf(patterns, id);
            if (!range) RefuseRow(levelTableName, name, "range " + std::to_string(id) + " has no row in " + patternTableName);
            if (range->Count() < level.ChoiceCount())
                RefuseRow(levelTableName, name, "range " + std::to_string(id) + " holds fewer numbers than " + std::to_string(level.ChoiceCount()) + " choices");
        }
    }
}

// The lock is held through reading and checking, so two callers asking for the same pair cannot
// load it twice. A failed read or check throws before the pair is stored, so a later call tries
// again. The returned Tables shares ownership of the tables with the cache.
Tables LoadTables(const std::string& levelTableName, const std::string& patternTableName) {
    static std::mutex mutex;
    static std::map<std::pair<std::string, std::string>, Tables> loaded;
    std::lock_guard lock(mutex);
    const auto key = std::make_pair(levelTableName, patternTableName);
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    Tables tables{LevelRow::LoadTableObject(levelTableName), PatternRow::LoadTableObject(patternTableName)};
    if (!tables.levels || !tables.patterns) throw Platform::InvalidOperationException("NumberLarge: cannot read " + levelTableName + " or " + patternTableName);
    Validate(*tables.levels, levelTableName, *tables.patterns, patternTableName);
    loaded.emplace(key, tables);
    return tables;
}

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // A review returns before tables are loaded or numbers drawn, so it shows the stored numbers
    // and uses up no new ones.
    if (auto review = ChoiceQuestionFlow::Review<SetupData1>(setupData)) return *review;
    const Tables tables = LoadTables(m_masterTable, m_patternMasterTable);
    // The row found here points into the level table, which the local tables keeps alive until the
    // record is built.
    const LevelRow* row = IHasComprehensionTestIdAndTaskNumberExtensionMethods::FindByComprehensionTestIdAndTaskNumber(
        std::span<const LevelRow>(tables.levels->All()), setupData);
    if (!row) throw Platform::InvalidOperationException("NumberLarge: no row for question " + std::to_string(setupData.TaskNumber()) + " of " + setupData.ComprehensionTestId());
    const PatternRow* range = RangeOf(*tables.patterns, UsedPatternIds::GetUnusedPatternId(*row));
    if (!range) throw Platform::InvalidOperationException("NumberLarge: a range of " + setupData.ComprehensionTestId() + " has no row");
    std::vector<int> choices = UsedValuesStatic::GetMultiple(range->Numbers(), row->ChoiceCount());
    // For choices 7, 3, 9 the largest is at index 2 and the smallest at index 1. The index refers
    // to the drawn order, which is also the screen order.
    const auto at = row->IsLarge() ? std::max_element(choices.begin(), choices.end()) : std::min_element(choices.begin(), choices.end());
    const int correctIndex = static_cast<int>(at - choices.begin());
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::LoadExcludeNames(static_cast<int>(choices.size()), ColumnRowData(m_maxColumn, m_maxRow));
    // A copy is sorted because reordering choices itself would break correctIndex. For 7, 3, 9 the
    // copy is 3, 7, 9, so the bounds passed below are 7 and 9 for the largest, 4 and 8 for the
    // smallest.
    std::vector<int> sorted = choices;
    std::sort(sorted.begin(), sorted.end());
    // Only the correct choice lies beyond the given number; it may equal the runner-up.
    const int sample = row->IsLarge() ? Sorvel::EngineRandom::Range(sorted[sorted.size() - 2], sorted.back())
                                      : Sorvel::EngineRandom::Range(sorted[0] + 1, sorted[1] + 1);
    // The choices are moved out only here, after their index, count and sorted copy have been
    // taken.
    return SetupData1(correctIndex, std::move(choices), row->IsLarge(), sample, layout);
}

}  // namespace MyProject::NumberLarge
