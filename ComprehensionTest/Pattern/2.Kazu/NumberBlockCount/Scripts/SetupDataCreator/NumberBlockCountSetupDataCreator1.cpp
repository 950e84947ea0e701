#include "ComprehensionTest/Pattern/2.Kazu/NumberBlockCount/Scripts/SetupDataCreator/NumberBlockCountSetupDataCreator1.h"
#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"

namespace MyProject::NumberBlockCount {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, NumberBlockCountSetupDataCreator1);

namespace {

using ChoiceQuestionFlow::RefuseRow;

}  // namespace

std::shared_ptr<const std::vector<Stage>> LoadStages(const TextAssetsSetting& files) {
    static std::mutex mutex;
    static std::map<std::vector<std::string>, std::shared_ptr<const std::vector<Stage>>> loaded;
    std::vector<std::string> key;
    std::vector<const Platform::TextAsset*> assets;
    for (const auto& file : files) {
        key.push_back(file.Path());
        assets.push_back(file.Get());
    }
    std::lock_guard lock(mutex);
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    auto stages = std::make_shared<const std::vector<Stage>>(Stage::Create(assets));
    loaded.emplace(key, stages);
    return stages;
}

void Validate(const LevelTable& levels, const std::string& levelTableName, const std::vector<Stage>& stages) {
    std::set<std::pair<std::string, int>> questions;
    for (const auto& level : levels) {
        const std::string name = level.ComprehensionTestId() + " " + std::to_string(level.TaskNumber());
        if (!questions.insert({level.ComprehensionTestId(), level.TaskNumber()}).second) RefuseRow(levelTableName, name, "the question is given twice");
        if (!ComprehensionTestMasterTable::FindByComprehensionTestId(level.ComprehensionTestId())) RefuseRow(levelTableName, name, "no catalogue row has this level id");
        if (level.ChoiceCount() < 2) RefuseRow(levelTableName, name, "fewer than two choices");
        if (level.FileNumbers().empty()) RefuseRow(levelTableName, name, "no stage file");
        std::set<int> counts;
        for (const int n : level.FileNumbers()) {
            if (n < 1 || static_cast<size_t>(n) > stages.size())
                RefuseRow(levelTableName, name, "stage file " + std::to_string(n) + " is not in the list of " + std::to_string(stages.size()));
            counts.insert(stages[static_cast<size_t>(n - 1)].BlockCount());
        }
        // Fewer counts than choices give fewer choices; a single count leaves no wrong pile at all.
        if (counts.size() < 2) RefuseRow(levelTableName, name, "all its piles have the same count: no wrong pile");
    }
}

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // Only this family's record is a review; anything else is drawn anew.
    if (auto review = std::dynamic_pointer_cast<const ChoiceIndexResultData<SetupData1>>(setupData.ReviewData())) return review->SetupData();
    const std::shared_ptr<const std::vector<Stage>> stages = LoadStages(m_textAssetsSetting);
    const auto levels = LevelRow::LoadTableObject(m_masterTable);
    if (!levels) throw Platform::InvalidOperationException("NumberBlockCount: cannot read " + m_masterTable);
    {
        // Checked once per table and stage list, before any question is drawn.
        static std::mutex mutex;
        static std::set<std::pair<std::string, const void*>> checked;
        std::lock_guard lock(mutex);
        if (!checked.count({m_masterTable, stages.get()})) {
            Validate(*levels, m_masterTable, *stages);
            checked.insert({m_masterTable, stages.get()});
        }
    }
    const LevelRow* row = IHasComprehensionTestIdAndTaskNumberExtensionMethods::FindByComprehensionTestIdAndTaskNumber(std::span<const LevelRow>(levels->All()), setupData);
    if (!row) throw Platform::InvalidOperationException("NumberBlockCount: no row for question " + std::to_string(setupData.TaskNumber()) + " of " + setupData.ComprehensionTestId());
    std::vector<const Stage*> all;
    for (const int n : row->FileNumbers()) all.push_back(&(*stages).at(static_cast<size_t>(n - 1)));
    // A file asked earlier in the test is not asked again while others remain.
    const int asked = UsedValuesStatic::Get(row->FileNumbers());
    const Stage* correct = &(*stages).at(static_cast<size_t>(asked - 1));
    const int count = correct->BlockCount();
    std::vector<const Stage*> pool;
    std::set<int> seen;
    for (const Stage* stage : all) {
        const int c = stage->BlockCount();
        if (!seen.insert(c).second) continue;
        if (c != count && std::abs(c - count) <= 2) pool.push_back(stage);
    }
    std::vector<const Stage*> choices = Sorvel::EnumerableExtensionMethods::RandomElements2(pool, correct, row->ChoiceCount());
    const int correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), correct) - choices.begin());
    std::vector<const Stage*> pairs;
    for (size_t i = 0; i < choices.size(); ++i) {
        const int c = choices[i]->BlockCount();
        pairs.push_back(static_cast<int>(i) == correctIndex
                            ? choices[i]
                            : Sorvel::EnumerableExtensionMethods::ElementAtRandom(all, [c](const Stage* s) { return std::abs(s->BlockCount() - c) == 1; }));
    }
    return SetupData1(correctIndex, std::move(choices), std::move(pairs));
}

}  // namespace MyProject::NumberBlockCount
