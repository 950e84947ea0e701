/*
 * Makes the question records for the three kinds of number sequence question. Each Create first
 * looks for a record to review and returns it unchanged; otherwise it finds the level's row, draws
 * one of its patterns and builds a new question from it. The first number of a sequence stays in
 * place in all three kinds. The draws lean on Validate, which LoadTables runs before it hands out
 * a table: its checks keep the lists drawn from here from being empty.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberOrder/Scripts/SetupDataCreator/NumberOrderSetupDataCreators.h"
#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"

namespace MyProject::NumberOrder {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, NumberOrderSetupDataCreator1);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator2, NumberOrderSetupDataCreator2);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator4, NumberOrderSetupDataCreator4);

namespace {

using ChoiceQuestionFlow::RefuseRow;

// The result cells show five numbers of a sequence.
constexpr size_t kMinNumbers = 5;
// The level screens answered on the keypad; their stored answer is the entered number minus one.
constexpr const char* kKeypadScreen = "NumberOrderController5_2";

// Returns a reference into the table, not a copy, so it holds only while the table stays loaded.
const PatternRow& RowOfId(const PatternTable& patterns, int id) {
    for (const auto& row : patterns)
        if (row.PatternId() == id) return row;
    throw Platform::InvalidOperationException("NumberOrder: pattern " + std::to_string(id) + " has no row");
}

const LevelRow& LevelOf(const Tables& tables, const IHasComprehensionTestId& question) {
    const auto* level = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const LevelRow>(tables.levels->All()), question);
    if (!level) throw Platform::InvalidOperationException("NumberOrder: no level row for " + question.ComprehensionTestId());
    return *level;
}

// The sequence's pattern drawn for the level, not shown before in the test while any remain.
const PatternRow& DrawPattern(const Tables& tables, const ComprehensionTestWorkPatternSetupData& setupData) {
    return RowOfId(*tables.patterns, UsedPatternIds::GetUnusedPatternId(LevelOf(tables, setupData)));
}

// A number of the sequence other than the first.
int DrawHidden(const PatternRow& pattern) {
    // Skipping the first element needs a non-empty sequence, which the five-number minimum in
    // Validate gives. From 3, 4, 5, 6, 7 the draw is among 4 to 7.
    const std::vector<int> rest(pattern.Numbers().begin() + 1, pattern.Numbers().end());
    return UsedValuesStatic::Get(rest);
}

}  // namespace

// Gives the index of the first match, or -1 if there is none. Validate refuses repeated numbers,
// so in a checked row the match is the only one.
int PositionOf(const PatternRow& pattern, int number) {
    const auto& numbers = pattern.Numbers();
    const auto it = std::find(numbers.begin(), numbers.end(), number);
    return it == numbers.end() ? -1 : static_cast<int>(it - numbers.begin());
}

// Patterns go first because the level checks look their ids up in the set gathered here. RefuseRow
// must not return: the level loop uses the catalogue pointer right after the null check.
void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName) {
    std::set<int> ids;
    for (const auto& row : patterns) {
        const std::string name = std::to_string(row.PatternId());
        if (!ids.insert(row.PatternId()).second) RefuseRow(patternTableName, name, "the pattern id is used twice");
        // The set drops repeats, so a smaller size than the row's betrays one: 1, 2, 2, 3, 4
        // leaves four of five.
        const std::set<int> numbers(row.Numbers().begin(), row.Numbers().end());
        if (row.Numbers().size() < kMinNumbers) RefuseRow(patternTableName, name, "fewer than five numbers");
        if (numbers.size() != row.Numbers().size()) RefuseRow(patternTableName, name, "a number stands twice in the sequence");
        // all_of is true for an empty list, so a row without wrong numbers is refused as well. For
        // the sequence 1 to 5, the wrong numbers 3 and 5 are refused, while 3 and 8 pass thanks to
        // the 8.
        if (std::all_of(row.IncorrectNumbers().begin(), row.IncorrectNumbers().end(), [&](int n) { return numbers.count(n) > 0; }))
            RefuseRow(patternTableName, name, "no wrong number outside the sequence");
    }
    for (const auto& level : levels) {
        const std::string& name = level.ComprehensionTestId();
        const ComprehensionTestMaster* catalogue = ComprehensionTestMasterTable::FindByComprehensionTestId(name);
        if (!catalogue) RefuseRow(levelTableName, name, "no catalogue row has this level id");
        // Fewer wrong numbers than asked give fewer choices, down to the right one alone; none is no question.
        if (level.ChoiceCount() < 1) RefuseRow(levelTableName, name, "no choice");
        if (level.PatternIds().empty()) RefuseRow(levelTableName, name, "the pattern list is empty");
        for (const int id : level.PatternIds())
            if (!ids.count(id)) RefuseRow(levelTableName, name, "pattern id " + std::to_string(id) + " has no row in " + patternTableName);
        // The flag and the screen must agree both ways, because ResultCell1 decodes the stored
        // answer by the flag: a 6 is the number 7 with it, but the candidate at index 6 without
        // it.
        if (level.UseKeypad() != (catalogue->TemplateName() == kKeypadScreen))
            RefuseRow(levelTableName, name, level.UseKeypad() ? "the keypad flag is set on a screen without keypad" : "the keypad screen lacks its keypad flag");
    }
}

Tables LoadTables(const std::string& levelTableName, const std::string& patternTableName) {
    // Loaded and checked once: every question of every level reads the same tables.
    static std::mutex mutex;
    static std::map<std::pair<std::string, std::string>, Tables> loaded;
    // Held through the load as well, so two first calls at once don't both read the tables.
    std::lock_guard lock(mutex);
    const auto key = std::make_pair(levelTableName, patternTableName);
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    Tables tables{ComprehensionTestNumberOrder1Master::LoadTableObject(levelTableName), ComprehensionTestNumberOrder1PatternMaster::LoadTableObject(patternTableName)};
    if (!tables.levels || !tables.patterns) throw Platform::InvalidOperationException("NumberOrder: cannot read " + levelTableName + " or " + patternTableName);
    Validate(*tables.levels, levelTableName, *tables.patterns, patternTableName);
    // Reached only after Validate has passed; tables that fail are not kept, and the next call
    // reads them again.
    loaded.emplace(key, tables);
    return tables;
}

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ChoiceQuestionFlow::Review<SetupData1>(setupData)) return *review;
    const Tables tables = GetTables();
    const LevelRow& level = LevelOf(tables, setupData);
    const PatternRow& pattern = DrawPattern(tables, setupData);
    const int hidden = DrawHidden(pattern);
    std::vector<int> choices = Sorvel::EnumerableExtensionMethods::RandomElements2(pattern.IncorrectNumbers(), hidden, level.ChoiceCount());
    // With choices 9, 7, 4 and 7 hidden, the index is 1. Were the hidden number not among the
    // choices, the index would equal the size and at() in the SetupData1 constructor would throw.
    const int correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), hidden) - choices.begin());
    // The record stores the addresses of the table rows, so the tables must stay loaded for as
    // long as a record is in use.
    return SetupData1(correctIndex, std::move(choices), &pattern, &level);
}

SetupData2 SetupDataCreator2::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ChoiceQuestionFlow::Review<SetupData2>(setupData)) return *review;
    const Tables tables = GetTables();
    const PatternRow& pattern = DrawPattern(tables, setupData);
    const int replaced = DrawHidden(pattern);
    const int position = PositionOf(pattern, replaced);
    // The replaced number is left out, since putting it back would leave nothing wrong to find.
    // Validate ensures a wrong number outside the sequence, so at least one remains.
    std::vector<int> wrongs;
    for (const int n : pattern.IncorrectNumbers())
        if (n != replaced) wrongs.push_back(n);
    // Works on a copy to leave the table row as it is. With 1, 2, 3, 4, 5, a replaced 3 and a
    // drawn 8, the shown sequence is 1, 2, 8, 4, 5 and the position is 2.
    std::vector<int> shown = pattern.Numbers();
    shown.at(static_cast<size_t>(position)) = UsedValuesStatic2::Get(wrongs);
    return SetupData2(position, std::move(shown), &pattern);
}

SetupData4 SetupDataCreator4::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // A review of another kind is passed over: the two sequences are drawn anew.
    if (auto review = ReviewedRecordIfOfType<SetupData4>(setupData)) return *review;
    const Tables tables = GetTables();
    const PatternRow& pattern = DrawPattern(tables, setupData);
    const std::vector<int>& stored = pattern.Numbers();
    // 0: the stored copy, 1: the one to disturb.
    std::vector<int> order{0, 1};
    Sorvel::EnumerableExtensionMethods::Shuffle(order);
    // These are positions, not numbers: five numbers give 1 to 4, so the disturbance does not
    // touch the first.
    std::vector<int> candidates;
    for (int i = 1; i < static_cast<int>(stored.size()); ++i) candidates.push_back(i);
    std::vector<int> disturbed = stored;
    const bool swap = Sorvel::RandomUtils::FalseOrTrue();
    const int p = UsedValuesStatic::Get(candidates);
    if (swap) {
        // The second position must differ from p, or the swap would change nothing. As the numbers
        // of a sequence are distinct, swapping two positions does change the order.
        std::vector<int> others;
        for (const int c : candidates)
            if (c != p) others.push_back(c);
        const int q = UsedValuesStatic::Get(others);
        std::swap(disturbed.at(static_cast<size_t>(p)), disturbed.at(static_cast<size_t>(q)));
    } else {
        // Unlike in SetupDataCreator2, every number of the sequence is filtered out, so the
        // disturbed copy gets one that is foreign to it. Validate guarantees that one is left.
        std::vector<int> wrongs;
        for (const int n : pattern.IncorrectNumbers())
            if (std::find(disturbed.begin(), disturbed.end(), n) == disturbed.end()) wrongs.push_back(n);
        disturbed.at(static_cast<size_t>(p)) = UsedValuesStatic2::Get(wrongs);
    }
    std::vector<std::vector<int>> shown(2);
    // After the shuffle, order holds display slots. With order 1, 0 the stored sequence goes to
    // slot 1, the disturbed one to slot 0, and the correct index is 1.
    shown[static_cast<size_t>(order[0])] = stored;
    shown[static_cast<size_t>(order[1])] = std::move(disturbed);
    return SetupData4(order[0], std::move(shown), &pattern);
}

}  // namespace MyProject::NumberOrder
