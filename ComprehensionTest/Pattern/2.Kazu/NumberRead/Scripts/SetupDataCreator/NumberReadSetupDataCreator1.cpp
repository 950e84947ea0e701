#include "ComprehensionTest/Pattern/2.Kazu/NumberRead/Scripts/SetupDataCreator/NumberReadSetupDataCreator1.h"
#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <span>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"

namespace MyProject::NumberRead {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, NumberReadSetupDataCreator1);

using ChoiceQuestionFlow::RefuseRow;
using ChoiceQuestionFlow::Review;

void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName) {
    for (const PatternRow& pattern : patterns.All()) {
        const std::string id = std::to_string(pattern.PatternId());
        for (int number : pattern.Numbers())
            if (number < 1 || number > 100) RefuseRow(patternTableName, id, "number " + std::to_string(number) + " is not from 1 to 100");
        if (std::set<int>(pattern.Numbers().begin(), pattern.Numbers().end()).size() < 2)
            RefuseRow(patternTableName, id, "fewer than two different numbers: its question would have one choice");
    }
    for (const ComprehensionTestLevelChoiceCountMaster& level : levels.All()) {
        const std::string& id = level.ComprehensionTestId();
        if (level.ChoiceCount() < 2) RefuseRow(levelTableName, id, "fewer than two choices");
        if (level.PatternIds().empty()) RefuseRow(levelTableName, id, "no pattern ids");
        for (size_t i = 0; i < level.PatternIds().size(); ++i)
            if (!IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), level.PatternIds()[i]))
                RefuseRow(levelTableName, id, "pattern id \"" + level.PatternIdsString().at(i) + "\" has no row in " + patternTableName);
    }
}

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

std::shared_ptr<const LevelTable> LoadLevels(const std::string& levelTableName, const std::string& patternTableName) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const LevelTable>> loaded;
    std::shared_ptr<const PatternTable> patterns = LoadPatterns(patternTableName);
    std::lock_guard lock(mutex);
    const std::string key = levelTableName + "|" + patternTableName;
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    std::shared_ptr<const LevelTable> levels = ComprehensionTestLevelChoiceCountMaster::LoadTableObject(levelTableName);
    if (!levels) throw Platform::InvalidOperationException("NumberRead: cannot read " + levelTableName);
    Validate(*levels, levelTableName, *patterns, patternTableName);
    loaded.emplace(key, levels);
    return levels;
}

SetupData1 DrawQuestion1(const ComprehensionTestLevelChoiceCountMaster& level, const PatternTable& patterns) {
    const int patternId = UsedPatternIds::GetUnusedPatternId(level);
    const PatternRow* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), patternId);
    if (!pattern) throw Platform::InvalidOperationException("NumberRead: pattern id " + std::to_string(patternId) + " has no row");
    const std::vector<int>& numbers = pattern->Numbers();
    const int correct = UsedValuesStatic::Get(numbers);
    std::vector<int> choices = Sorvel::EnumerableExtensionMethods::RandomElements2(numbers, correct, level.ChoiceCount());
    const int correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), correct) - choices.begin());
    std::vector<int> pairs;
    for (size_t i = 0; i < choices.size(); ++i)
        pairs.push_back(static_cast<int>(i) == correctIndex ? choices[i] : Sorvel::EnumerableExtensionMethods::ElementAtRandomWithout(numbers, choices[i]));
    return SetupData1(correctIndex, std::move(choices), std::move(pairs), nullptr);
}

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = Review<SetupData1>(setupData)) return *review;
    const std::shared_ptr<const LevelTable> levels = LoadLevels(m_masterTable, m_patternMasterTable);
    const auto* level = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(
        std::span<const ComprehensionTestLevelChoiceCountMaster>(levels->All()), setupData);
    if (!level) throw Platform::InvalidOperationException("NumberRead: " + m_masterTable + " has no row for " + setupData.ComprehensionTestId());
    return DrawQuestion1(*level, *LoadPatterns(m_patternMasterTable));
}

}  // namespace MyProject::NumberRead
