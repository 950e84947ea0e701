/*
 * Draws the questions for the number-reading screens from master tables. Create first looks for a
 * record to review; without one it gets the level table through LoadLevels, which checks it
 * against the pattern table and, where named, the similar-character table. The level's row then
 * leads to a pattern, the pattern to a number, and the number to the choices. Level and pattern
 * tables stay in static maps behind mutexes, so the references passed between the draw functions
 * remain valid.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberRead/Scripts/SetupDataCreator/NumberReadSetupDataCreator1.h"
#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <span>
#include <utility>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMastersExtras.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/System/NumberReading/NumberReadUtils.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Misc/GetAllHideIndexesExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"

namespace MyProject::NumberRead {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, NumberReadSetupDataCreator1);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator5, NumberReadSetupDataCreator5);

using ChoiceQuestionFlow::RefuseRow;
using ChoiceQuestionFlow::Review;

namespace {

// Splits the reading into single characters. Validate, HideIndexes and DrawQuestion5 all go
// through here, so a position from one fits the others.
std::vector<std::string> Characters(int number) { return Sorvel::StringExtensionMethods::SplitByOneCharacter(NumberReadUtils::GetText(number).c_str()); }

}  // namespace

std::vector<int> HideIndexes(int number) { return GetAllHideIndexesExtensionMethods::GetAllHideIndexes(Characters(number)); }

// Patterns are checked before levels, because the level checks look patterns up. A null similars
// leaves out the check of hidden characters.
void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName,
              const SimilarTable* similars, const std::string& similarTableName) {
    for (const PatternRow& pattern : patterns.All()) {
        const std::string id = std::to_string(pattern.PatternId());
        for (int number : pattern.Numbers())
            if (number < 1 || number > 100) RefuseRow(patternTableName, id, "number " + std::to_string(number) + " is not from 1 to 100");
        // One different number gives the asked one alone; none gives no question.
        if (pattern.Numbers().empty()) RefuseRow(patternTableName, id, "no numbers");
    }
    for (const ComprehensionTestLevelChoiceCountMaster& level : levels.All()) {
        const std::string& id = level.ComprehensionTestId();
        if (level.ChoiceCount() < 1) RefuseRow(levelTableName, id, "no choice");
        if (level.PatternIds().empty()) RefuseRow(levelTableName, id, "no pattern ids");
        for (size_t i = 0; i < level.PatternIds().size(); ++i)
            if (!IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), level.PatternIds()[i]))
                RefuseRow(levelTableName, id, "pattern id \"" + level.PatternIdsString().at(i) + "\" has no row in " + patternTableName);
        // Null when LoadLevels was given no similar table name, as for questions that hide no
        // character.
        if (!similars) continue;
        // The lookup result is dereferenced without a test; it relies on the loop above having
        // refused any id that has no row.
        for (int patternId : level.PatternIds())
            for (int number : IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), patternId)->Numbers()) {
                const std::vector<std::string> characters = Characters(number);
                // The position to hide is drawn at random later, so each candidate is checked now.
                // If positions 1 and 3 of a reading may be hidden, both characters need a row.
                for (int index : HideIndexes(number))
                    if (!ComprehensionTestCharacterSimilarMasterExtensionMethods::FindByCharacter(similars->All(), characters[static_cast<size_t>(index)]))
                        RefuseRow(levelTableName, id, "\"" + characters[static_cast<size_t>(index)] + "\" of " + NumberReadUtils::GetText(number) +
                                                          " may be hidden but has no row in " + similarTableName);
            }
    }
}

// The lock is held while loading, so two threads asking for the same name load it once. The mutex
// is not recursive: the load must not come back into this function. A failed read throws before
// anything is stored, so the next call tries again.
std::shared_ptr<const PatternTable> LoadPatterns(const std::string& patternTableName) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const PatternTable>> loaded;
    std::lock_guard lock(mutex);
    if (auto it = loaded.find(patternTableName); it != loaded.end()) return it->second;
    std::shared_ptr<const PatternTable> table = PatternRow::LoadTableObject(patternTableName);
    if (!table) throw Platform::InvalidOperationException("NumberRead: cannot read " + patternTableName);
    loaded.emplace(patternTableName, table);
    return table;
}

std::shared_ptr<const LevelTable> LoadLevels(const std::string& levelTableName, const std::string& patternTableName, const std::string& similarTableName) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const LevelTable>> loaded;
    // Called before this function takes its own lock, so the two mutexes are not held together.
    std::shared_ptr<const PatternTable> patterns = LoadPatterns(patternTableName);
    std::shared_ptr<const SimilarTable> similars;
    if (!similarTableName.empty()) {
        similars = ComprehensionTestCharacterSimilarMaster::LoadTableObject(similarTableName);
        if (!similars) throw Platform::InvalidOperationException("NumberRead: cannot read " + similarTableName);
    }
    std::lock_guard lock(mutex);
    // The key has all three names because the check depends on all three tables: the same levels
    // used with another pattern table must be checked again. Without a similar table the key ends
    // in "|".
    const std::string key = levelTableName + "|" + patternTableName + "|" + similarTableName;
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    std::shared_ptr<const LevelTable> levels = ComprehensionTestLevelChoiceCountMaster::LoadTableObject(levelTableName);
    if (!levels) throw Platform::InvalidOperationException("NumberRead: cannot read " + levelTableName);
    // Checked before storing, so a table that makes Validate throw does not get into the map and
    // is checked again on the next call.
    Validate(*levels, levelTableName, *patterns, patternTableName, similars.get(), similarTableName);
    loaded.emplace(key, levels);
    return levels;
}

namespace {

// Returns a reference into the pattern table, so the table has to outlive its use.
const std::vector<int>& DrawPattern(const ComprehensionTestLevelChoiceCountMaster& level, const PatternTable& patterns) {
    const int patternId = UsedPatternIds::GetUnusedPatternId(level);
    const PatternRow* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), patternId);
    if (!pattern) throw Platform::InvalidOperationException("NumberRead: pattern id " + std::to_string(patternId) + " has no row");
    return pattern->Numbers();
}

// The row is returned by reference, so the caller keeps the level table alive while using it. The
// table name serves the error message alone.
const ComprehensionTestLevelChoiceCountMaster& RowOf(const LevelTable& levels, const ComprehensionTestWorkPatternSetupData& setupData, const std::string& tableName) {
    const auto* level = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(
        std::span<const ComprehensionTestLevelChoiceCountMaster>(levels.All()), setupData);
    if (!level) throw Platform::InvalidOperationException("NumberRead: " + tableName + " has no row for " + setupData.ComprehensionTestId());
    return *level;
}

}  // namespace

// For numbers {2, 4, 7, 9}, right number 4 and two choices, the draw may give choices {7, 4},
// right index 1 and pairs {9, 4}.
SetupData1 DrawQuestion1(const ComprehensionTestLevelChoiceCountMaster& level, const PatternTable& patterns) {
    const std::vector<int>& numbers = DrawPattern(level, patterns);
    const int correct = UsedValuesStatic::Get(numbers);
    std::vector<int> choices = Sorvel::EnumerableExtensionMethods::RandomElements2(numbers, correct, level.ChoiceCount());
    // If the right number were missing from the choices, the index would equal their count and the
    // SetupData1 constructor would throw from at().
    const int correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), correct) - choices.begin());
    std::vector<int> pairs;
    // The right choice is paired with itself. Any other gets a different number from the whole
    // pattern, which may also be one of the other choices: 7 may carry the reading of 4.
    for (size_t i = 0; i < choices.size(); ++i)
        pairs.push_back(static_cast<int>(i) == correctIndex ? choices[i] : Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(numbers, choices[i]));
    return SetupData1(correctIndex, std::move(choices), std::move(pairs), nullptr);
}

// The right index is the hidden character's place among the choice characters. For a reading "abc"
// with hidden index 1 and choices {d, b, e}, "b" is hidden and the right index is 1. Were "b" not
// among them, the SetupData5 constructor would throw.
SetupData5 DrawQuestion5(const ComprehensionTestLevelChoiceCountMaster& level, const PatternTable& patterns, const SimilarTable& similars) {
    const int number = UsedValuesStatic::Get(DrawPattern(level, patterns));
    const int hideIndex = Sorvel::EnumerableExtensionMethods::ElementAtRandom(HideIndexes(number));
    const std::string hidden = Characters(number).at(static_cast<size_t>(hideIndex));
    std::vector<std::string> characters = ComprehensionTestCharacterSimilarMasterExtensionMethods::GetChoiceCharacters(similars.All(), hidden, level.ChoiceCount());
    const int correctIndex = static_cast<int>(std::find(characters.begin(), characters.end(), hidden) - characters.begin());
    return SetupData5(correctIndex, std::move(characters), number, hideIndex);
}

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // A record found here is returned as it is, before any table is loaded or a new number drawn.
    if (auto review = Review<SetupData1>(setupData)) return *review;
    // Held in a local because RowOf returns a reference into this table, which DrawQuestion1 still
    // reads.
    const std::shared_ptr<const LevelTable> levels = LoadLevels(m_masterTable, m_patternMasterTable);
    return DrawQuestion1(RowOf(*levels, setupData, m_masterTable), *LoadPatterns(m_patternMasterTable));
}

SetupData5 SetupDataCreator5::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = Review<SetupData5>(setupData)) return *review;
    const std::shared_ptr<const LevelTable> levels = LoadLevels(m_masterTable, m_patternMasterTable, m_similarMasterTable);
    // LoadLevels uses the similar table for its check but returns just the levels, so the table is
    // fetched here for the draw.
    const std::shared_ptr<const SimilarTable> similars = ComprehensionTestCharacterSimilarMaster::LoadTableObject(m_similarMasterTable);
    if (!similars) throw Platform::InvalidOperationException("NumberRead: cannot read " + m_similarMasterTable);
    return DrawQuestion5(RowOf(*levels, setupData, m_masterTable), *LoadPatterns(m_patternMasterTable), *similars);
}

}  // namespace MyProject::NumberRead
