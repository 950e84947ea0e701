/*
 * Loads and checks the level tables and draws the questions from them. Create first returns a
 * record under review if there is one; otherwise it gets the checked level table, finds the
 * level's row and draws a new question. Validation runs before a level table is cached and covers
 * the counters, numbers and hidden kana that drawing can pick, so bad data shows up at loading and
 * not in the middle of a test. Tables are cached for the whole process behind mutexes, while the
 * no-repeat pickers keep their memory across questions.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberHowToCount/Scripts/SetupDataCreator/NumberHowToCountSetupDataCreators.h"
#include <algorithm>
#include <map>
#include <mutex>
#include <span>
#include <utility>
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMastersExtras.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMastersExtras.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Core/HowToCount/NumberHowToCountUtils.h"

namespace MyProject::NumberHowToCount {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, NumberHowToCountSetupDataCreator1);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator5, NumberHowToCountSetupDataCreator5);

using ChoiceQuestionFlow::RefuseRow;
using ChoiceQuestionFlow::Review;

namespace {

std::string Name(HowToCountType type) { return "counter " + std::to_string(static_cast<int>(type)); }

// Null when the table has no reading for this pair; callers choose between refusing the row and
// throwing.
const HowToCountTypeNumberMaster* ReadingOf(HowToCountType type, int number) {
    return HowToCountTypeMasterExtensionMethods::FindBy(std::span<const HowToCountTypeNumberMaster>(HowToCountTypeNumberMasterTable::All()), type, number);
}

// For drawing, where a missing reading is an error. The returned reference points into the master
// table, so records may keep its address.
const HowToCountTypeNumberMaster& RequiredReading(const LevelRow& level, HowToCountType type, int number) {
    const HowToCountTypeNumberMaster* reading = ReadingOf(type, number);
    if (!reading)
        throw Platform::InvalidOperationException("NumberHowToCount: level " + level.ComprehensionTestId() + " has no reading for " + Name(type) + " and " +
                                                  std::to_string(number));
    return *reading;
}

// The first matching row wins, so a second row for the same counter has no effect. The pointer is
// valid only while the table is.
const PatternRow* PatternOf(const PatternTable& patterns, HowToCountType type) {
    for (const PatternRow& row : patterns.All())
        if (row.GetHowToCountType() == type) return &row;
    return nullptr;
}

// The counter drawn with the app-wide no-repeat picker of rows: each counter stands for its counter row.
HowToCountType DrawCounter(const LevelRow& level) {
    // The picker works on rows, so the types are turned into rows first and the picked row back
    // into its type.
    std::vector<const HowToCountTypeMaster*> rows;
    for (HowToCountType type : level.HowToCountTypes()) {
        const HowToCountTypeMaster* row = HowToCountTypeMasterTable::FindByHowToCountType(type);
        if (!row) throw Platform::InvalidOperationException("NumberHowToCount: " + Name(type) + " has no counter row");
        rows.push_back(row);
    }
    return UsedPatternMasters::Get(rows)->GetHowToCountType();
}

// Keeps the counters that are both in the level and on the pattern's list of wrong answers,
// without the right one. With level counters A, B, C, right answer A and wrong answers B and D,
// only B is left. D has to stay out because validation looked up readings only for the level's own
// counters. The result may be empty.
std::vector<HowToCountType> WrongCounters(const LevelRow& level, const PatternRow& pattern) {
    std::vector<HowToCountType> pool;
    const auto& allowed = pattern.IncorrectHowToCountTypes();
    for (HowToCountType type : level.HowToCountTypes())
        if (type != pattern.GetHowToCountType() && std::find(allowed.begin(), allowed.end(), type) != allowed.end()) pool.push_back(type);
    return pool;
}

// Every group must fit the grid, which is why validation limits the numbers to kMaxColumns *
// kMaxRows.
const CommonLayoutMaster* RequiredLayout(int number) {
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::LoadExcludeNames(number, ColumnRowData(kMaxColumns, kMaxRows));
    if (!layout) throw Platform::InvalidOperationException("NumberHowToCount: no layout for " + std::to_string(number) + " within 3 by 3");
    return layout;
}

// Read without drawing: the picture picker keeps its memory.
bool HasPictures(HowToCountType type) {
    for (const HowToCountSpriteMaster& row : HowToCountSpriteMasterTable::All())
        if (std::find(row.HowToCountTypes().begin(), row.HowToCountTypes().end(), type) != row.HowToCountTypes().end()) return true;
    return false;
}

template <class T>
int IndexOf(const std::vector<T>& values, const T& value) {
    // Gives the list's size when the value is absent. Callers pass the result to the record
    // constructors, whose at() then throws, so a lost right answer can't go unnoticed.
    return static_cast<int>(std::find(values.begin(), values.end(), value) - values.begin());
}

}  // namespace

// Positions in the reading that may be hidden, taken from the counter part or the number part.
// Validate and DrawQuestion5 both use it with the level's IsType, so the kana checked are exactly
// the kana that can be drawn.
std::vector<int> HideIndexes(const HowToCountTypeNumberMaster& reading, bool isType) {
    std::vector<int> out;
    const std::vector<std::string>& characters = reading.TextCharacters();
    // Positions outside the text and small kana are dropped. With four characters and positions 1,
    // 2 and 7, where character 1 is small, only 2 remains.
    for (int index : isType ? reading.TypeCharacterIndexes() : reading.NumberCharacterIndexes())
        if (index >= 0 && static_cast<size_t>(index) < characters.size() && !MyProjectUtils::IsSmallCharacter(characters[static_cast<size_t>(index)].c_str()))
            out.push_back(index);
    // The list is never empty, so a random element can always be taken from it.
    if (out.empty()) out.push_back(0);
    return out;
}

// Checks every level against the tables its questions use. Patterns and similars may be null,
// which skips the checks that need them. RefuseRow is relied on not to return, as the reading is
// dereferenced right after its null test.
void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable* patterns, const std::string& patternTableName,
              const SimilarTable* similars, const std::string& similarTableName) {
    for (const LevelRow& level : levels.All()) {
        const std::string& id = level.ComprehensionTestId();
        // Fewer numbers or counters near the right one give fewer choices, down to the right one alone.
        if (level.ChoiceCount() < 1) RefuseRow(levelTableName, id, "no choice");
        if (level.HowToCountTypes().empty()) RefuseRow(levelTableName, id, "no counters");
        if (level.Numbers().empty()) RefuseRow(levelTableName, id, "no numbers");
        for (HowToCountType type : level.HowToCountTypes()) {
            if (!HowToCountTypeMasterTable::FindByHowToCountType(type)) RefuseRow(levelTableName, id, Name(type) + " has no counter row");
            // Checked by reading the table, because drawing a picture here would use up the
            // picker's memory before any question is shown.
            if (!HasPictures(type)) RefuseRow(levelTableName, id, Name(type) + " has no pictures");
            // Only levels that ask for the counter need wrong counters; number levels never look
            // at the patterns.
            if (level.IsType() && patterns) {
                const PatternRow* pattern = PatternOf(*patterns, type);
                if (!pattern) RefuseRow(levelTableName, id, Name(type) + " has no row in " + patternTableName);
            }
            // Each counter is checked with each number, since drawing combines them freely: 3
            // counters and 5 numbers need 15 readings.
            for (int number : level.Numbers()) {
                if (number < 1 || number > kMaxColumns * kMaxRows)
                    RefuseRow(levelTableName, id, "number " + std::to_string(number) + " is not from 1 to " + std::to_string(kMaxColumns * kMaxRows));
                const HowToCountTypeNumberMaster* reading = ReadingOf(type, number);
                if (!reading) RefuseRow(levelTableName, id, Name(type) + " has no reading for " + std::to_string(number));
                if (!similars) continue;
                // Any of these positions can be drawn, so each kana needs its look-alikes, not
                // just the first.
                for (int index : HideIndexes(*reading, level.IsType())) {
                    const std::string& kana = reading->TextCharacters().at(static_cast<size_t>(index));
                    if (!ComprehensionTestCharacterSimilarMasterExtensionMethods::FindByCharacter(similars->All(), kana))
                        RefuseRow(levelTableName, id, "\"" + kana + "\" of " + reading->Text() + " may be hidden but has no row in " + similarTableName);
                }
            }
        }
    }
}

std::shared_ptr<const PatternTable> LoadPatterns(const std::string& patternTableName) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const PatternTable>> loaded;
    // Held during the load, so parallel callers wait and a table is read once. A failed load
    // throws before the table is stored, and the next call tries again.
    std::lock_guard lock(mutex);
    if (auto it = loaded.find(patternTableName); it != loaded.end()) return it->second;
    std::shared_ptr<const PatternTable> table = PatternRow::LoadTableObject(patternTableName);
    if (!table) throw Platform::InvalidOperationException("NumberHowToCount: cannot read " + patternTableName);
    loaded.emplace(patternTableName, table);
    return table;
}

// Works like LoadPatterns but with a mutex and cache of its own, so the same name in both caches
// can't clash.
std::shared_ptr<const SimilarTable> LoadSimilars(const std::string& similarTableName) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const SimilarTable>> loaded;
    std::lock_guard lock(mutex);
    if (auto it = loaded.find(similarTableName); it != loaded.end()) return it->second;
    std::shared_ptr<const SimilarTable> table = ComprehensionTestCharacterSimilarMaster::LoadTableObject(similarTableName);
    if (!table) throw Platform::InvalidOperationException("NumberHowToCount: cannot read " + similarTableName);
    loaded.emplace(similarTableName, table);
    return table;
}

std::shared_ptr<const LevelTable> LoadLevels(const std::string& levelTableName, const std::string& patternTableName, const std::string& similarTableName) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const LevelTable>> loaded;
    // The companion tables are part of the key because the check depends on them. The same level
    // table used with other companions gets its own entry and its own validation.
    const std::string key = levelTableName + "|" + patternTableName + "|" + similarTableName;
    // Loaded before this function takes its mutex, so two of the cache locks are never held
    // together.
    std::shared_ptr<const PatternTable> patterns = patternTableName.empty() ? nullptr : LoadPatterns(patternTableName);
    std::shared_ptr<const SimilarTable> similars = similarTableName.empty() ? nullptr : LoadSimilars(similarTableName);
    std::lock_guard lock(mutex);
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    std::shared_ptr<const LevelTable> levels = LevelRow::LoadTableObject(levelTableName);
    if (!levels) throw Platform::InvalidOperationException("NumberHowToCount: cannot read " + levelTableName);
    // Has to come before the table is stored: a refused table stays out of the cache and is
    // refused again on the next call.
    Validate(*levels, levelTableName, patterns.get(), patternTableName, similars.get(), similarTableName);
    loaded.emplace(key, levels);
    return levels;
}

// Draws a choice question in one of two ways. If IsType is false, the counter is fixed and the
// choices differ in number; otherwise the number is fixed and the choices differ in counter. The
// patterns are needed only for the second way.
SetupData1 DrawQuestion1(const LevelRow& level, const PatternTable* patterns) {
    const ColumnRowData limit(kMaxColumns, kMaxRows);
    if (!level.IsType()) {
        const HowToCountType type = DrawCounter(level);
        const int right = UsedValuesStatic::Get(level.Numbers());
        // The wrong numbers come from the level's own list, around the right one. This keeps them
        // among the numbers validated for this counter.
        const std::vector<int> pool = Sorvel::EnumerableExtensionMethods::WithinRange(level.Numbers(), right, level.ChoiceCount());
        const std::vector<int> numbers = Sorvel::EnumerableExtensionMethods::RandomElements2(pool, right, level.ChoiceCount());
        std::vector<const HowToCountTypeNumberMaster*> choices;
        for (int number : numbers) choices.push_back(&RequiredReading(level, type, number));
        // Made while `choices` still holds the readings; they are moved into the record below. The
        // picture groups follow the order of the choices.
        auto pictures = NumberHowToCountUtils::GetSpriteMastersArray(choices);
        std::vector<const CommonLayoutMaster*> layouts;
        for (int number : numbers) layouts.push_back(RequiredLayout(number));
        // The index is looked up in the drawn order: numbers 3, 5, 4 with 5 as the right one give
        // 1.
        return SetupData1(IndexOf(numbers, right), std::move(choices), std::move(pictures), std::move(layouts));
    }
    if (!patterns) throw Platform::ArgumentNullException("patterns");
    const int number = UsedValuesStatic::Get(level.Numbers());
    const HowToCountType right = DrawCounter(level);
    const PatternRow* pattern = PatternOf(*patterns, right);
    if (!pattern) throw Platform::InvalidOperationException("NumberHowToCount: " + Name(right) + " has no pattern row");
    // A short pool gives fewer choices than ChoiceCount, so the code below goes by the size of
    // `types`.
    const std::vector<HowToCountType> types = Sorvel::EnumerableExtensionMethods::RandomElements2(WrongCounters(level, *pattern), right, level.ChoiceCount());
    std::vector<const HowToCountTypeNumberMaster*> choices;
    for (HowToCountType type : types) choices.push_back(&RequiredReading(level, type, number));
    auto pictures = NumberHowToCountUtils::GetSpriteMastersArray(choices);
    // Every group in the same places.
    const CommonLayoutMaster* layout = RequiredLayout(number);
    // One layout entry per drawn counter, all pointing to the same layout: three counters with the
    // number 4 give three equal entries. Only the pictures then tell the groups apart, not their
    // places.
    return SetupData1(IndexOf(types, right), std::move(choices), std::move(pictures), std::vector<const CommonLayoutMaster*>(types.size(), layout));
}

// Draws a counter, a number and a hidden position, then collects look-alike kana as candidates for
// what the child writes.
SetupData5 DrawQuestion5(const LevelRow& level, const SimilarTable& similars) {
    const HowToCountType type = DrawCounter(level);
    const int number = UsedValuesStatic::Get(level.Numbers());
    const HowToCountTypeNumberMaster& reading = RequiredReading(level, type, number);
    const int hideIndex = Sorvel::EnumerableExtensionMethods::ElementAtRandom(HideIndexes(reading, level.IsType()));
    // Copied, as it is needed both for choosing the candidates and for finding the right one among
    // them.
    const std::string kana = reading.TextCharacters().at(static_cast<size_t>(hideIndex));
    std::vector<std::string> characters = ComprehensionTestCharacterSimilarMasterExtensionMethods::GetChoiceCharacters(similars.All(), kana, level.ChoiceCount());
    // Computed on its own line because `characters` is moved in the call below, and the order in
    // which arguments are evaluated isn't fixed.
    const int correctIndex = IndexOf(characters, kana);
    return SetupData5(correctIndex, std::move(characters), &reading, NumberHowToCountUtils::GetSpriteMasters(reading), RequiredLayout(number), hideIndex);
}

namespace {

// The returned reference points into `levels`, so the caller has to hold the table while using the
// row.
const LevelRow& RowOf(const LevelTable& levels, const ComprehensionTestWorkPatternSetupData& setupData, const std::string& tableName) {
    const auto* level = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const LevelRow>(levels.All()), setupData);
    if (!level) throw Platform::InvalidOperationException("NumberHowToCount: " + tableName + " has no row for " + setupData.ComprehensionTestId());
    return *level;
}

}  // namespace

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // A reviewed question comes back unchanged, before any table is loaded and without touching
    // the no-repeat memory.
    if (auto review = Review<SetupData1>(setupData)) return *review;
    // The local pointer keeps the table, and so the level row, alive during the draw. The record
    // itself points to master rows and not to level rows.
    const std::shared_ptr<const LevelTable> levels = LoadLevels(m_masterTable, m_patternMasterTable, "");
    return DrawQuestion1(RowOf(*levels, setupData, m_masterTable), LoadPatterns(m_patternMasterTable).get());
}

SetupData5 SetupDataCreator5::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // A review of another kind is passed over: the written question is drawn anew.
    if (auto review = ReviewedRecordIfOfType<SetupData5>(setupData)) return *review;
    const std::shared_ptr<const LevelTable> levels = LoadLevels(m_masterTable, "", m_similarMasterTable);
    // No pattern table is passed to the level check, as this question has no wrong counters; the
    // similar table is what it draws its candidates from.
    return DrawQuestion5(RowOf(*levels, setupData, m_masterTable), *LoadSimilars(m_similarMasterTable));
}

// Offers the same question in the general form for choosing a group. Groups, voices and layouts
// all keep the order of the record's choices, so one index fits all of them.
GroupChoice::Drawn SetupDataCreator1::DrawGroups(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const SetupData1 record = Create(setupData);
    GroupChoice::Drawn drawn = GroupChoice::DrawnOf(setupData, record, record.m_choicePatternMasters);
    // Each list is rebuilt from its range, which lets the element pointers convert to the type the
    // groups hold.
    for (const auto& things : record.m_howToCountSpriteMastersArray) drawn.groups.emplace_back(things.begin(), things.end());
    // One voice list per choice, each with a single entry.
    for (const HowToCountTypeNumberMaster* reading : record.m_choicePatternMasters) drawn.voices.push_back({reading->VoiceFileName()});
    drawn.layouts = record.m_commonLayoutMasters;
    // The title function runs after this method has returned and `record` is gone, so it captures
    // its own copies of the word and the voice name instead of a reference to the record.
    const HowToCountTypeNumberMaster& asked = *record.m_correctPatternMaster;
    // "{word}": the asked reading.
    drawn.showTitle = [title = ChoiceQuestionFlow::RowTitle(setupData, GroupChoice::TitleCase(setupData, record.m_choicePatternMasters.size())),
                       word = asked.Text(), voice = asked.VoiceFileName()](IComprehensionTestWorkScene& scene) { title.Show(scene, word, voice); };
    return drawn;
}

}  // namespace MyProject::NumberHowToCount
