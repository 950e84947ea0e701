/*
 * Turns a level's table row into a pile question. Both creators first return the question kept in
 * the review data, if there is one; otherwise Load reads and checks the stages and rows, RowOf
 * finds the task's row, and UsedValuesStatic picks the file to ask. The first creator adds wrong
 * piles of nearby counts and a label pile for each choice, which DrawShown and DrawGroups turn
 * into what their screens need; the second lists the numbers that can be written. Questions hold
 * plain pointers into the stage list, which LoadStages keeps for the whole run.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberBlockCount/Scripts/SetupDataCreator/NumberBlockCountSetupDataCreator1.h"
#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <tuple>
#include <utility>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Core/BlockCount/Blocks.h"

namespace MyProject::NumberBlockCount {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, NumberBlockCountSetupDataCreator1);
PLATFORM_REGISTER_COMPONENT(SetupDataCreator5, NumberBlockCountSetupDataCreator5);

namespace {

using ChoiceQuestionFlow::RefuseRow;

// The written numbers the handwriting patterns cover.
constexpr int kLargestWritten = 20;

struct Loaded {
    std::shared_ptr<const std::vector<Stage>> stages;
    std::shared_ptr<const LevelTable> levels;
};

// The stages and the rows, checked once per table, stage list and level before any question is drawn.
Loaded Load(const TextAssetsSetting& files, const std::string& tableName, const std::string& levelId, bool needsPairs, bool isWritten) {
    Loaded loaded{LoadStages(files), LevelRow::LoadTableObject(tableName)};
    if (!loaded.levels) throw Platform::InvalidOperationException("NumberBlockCount: cannot read " + tableName);
    static std::mutex mutex;
    // The stage list's address can serve as a key because LoadStages never drops a list, so no
    // other list can take over that address.
    static std::set<std::tuple<std::string, const void*, std::string>> checked;
    std::lock_guard lock(mutex);
    const auto key = std::make_tuple(tableName, static_cast<const void*>(loaded.stages.get()), levelId);
    if (!checked.count(key)) {
        Validate(*loaded.levels, tableName, *loaded.stages);
        // This check comes second because it looks up stages by file number, and Validate is what
        // tests those numbers against the list.
        ValidateLevel(*loaded.levels, tableName, *loaded.stages, levelId, needsPairs, isWritten);
        // Recorded last: when a check throws, the key stays out and the next call checks again.
        checked.insert(key);
    }
    return loaded;
}

const LevelRow& RowOf(const Loaded& loaded, const ComprehensionTestWorkPatternSetupData& setupData) {
    // The row found lies inside the loaded table, so the returned reference is good only while
    // that table is held.
    const LevelRow* row =
        IHasComprehensionTestIdAndTaskNumberExtensionMethods::FindByComprehensionTestIdAndTaskNumber(std::span<const LevelRow>(loaded.levels->All()), setupData);
    if (!row) throw Platform::InvalidOperationException("NumberBlockCount: no row for question " + std::to_string(setupData.TaskNumber()) + " of " + setupData.ComprehensionTestId());
    return *row;
}

}  // namespace

void ValidateLevel(const LevelTable& levels, const std::string& levelTableName, const std::vector<Stage>& stages, const std::string& levelId, bool needsPairs,
                   bool isWritten) {
    for (const auto& level : levels) {
        if (level.ComprehensionTestId() != levelId) continue;
        const std::string name = level.ComprehensionTestId() + " " + std::to_string(level.TaskNumber());
        std::set<int> counts;
        // File numbers count from 1: file 7 is stages[6].
        for (const int n : level.FileNumbers()) counts.insert(stages.at(static_cast<size_t>(n - 1)).BlockCount());
        // Any pile of the row can become a choice, so each count needs a neighbour. With counts 3,
        // 4 and 6, the 3 and the 4 can label each other, but 6 has neither 5 nor 7 and the row is
        // refused.
        if (needsPairs)
            for (const int c : counts)
                if (!counts.count(c - 1) && !counts.count(c + 1)) RefuseRow(levelTableName, name, "no pile one block from " + std::to_string(c) + " to label it");
        if (isWritten) {
            if (level.MaxCount() < 1 || level.MaxCount() > kLargestWritten)
                RefuseRow(levelTableName, name, "the largest count " + std::to_string(level.MaxCount()) + " is not 1 to " + std::to_string(kLargestWritten));
            // With a largest count of 5, piles of 4 and 7 pass because the 4 can be asked; piles
            // of 6 and 7 would leave SetupDataCreator5 nothing to draw from.
            if (!std::any_of(counts.begin(), counts.end(), [&](int c) { return c >= 1 && c <= level.MaxCount(); }))
                RefuseRow(levelTableName, name, "no pile of 1 to " + std::to_string(level.MaxCount()) + " blocks");
        }
    }
}

// Parses a list of stage files once and shares the result. The key is the paths in order, since a
// file number is a position: the same files in another order make another list.
std::shared_ptr<const std::vector<Stage>> LoadStages(const TextAssetsSetting& files) {
    static std::mutex mutex;
    static std::map<std::vector<std::string>, std::shared_ptr<const std::vector<Stage>>> loaded;
    std::vector<std::string> key;
    std::vector<const Platform::TextAsset*> assets;
    for (const auto& file : files) {
        key.push_back(file.Path());
        assets.push_back(file.Get());
    }
    // Held while the files are parsed too, so two callers with the same new list do not both parse
    // it and end up with different stage addresses.
    std::lock_guard lock(mutex);
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    auto stages = std::make_shared<const std::vector<Stage>>(Stage::Create(assets));
    loaded.emplace(key, stages);
    return stages;
}

// Checks the rows of all levels for what both creators rely on; ValidateLevel adds the rules that
// depend on how one level is played.
void Validate(const LevelTable& levels, const std::string& levelTableName, const std::vector<Stage>& stages) {
    std::set<std::pair<std::string, int>> questions;
    for (const auto& level : levels) {
        const std::string name = level.ComprehensionTestId() + " " + std::to_string(level.TaskNumber());
        // The insert fails when the same level id and task number came before, and RowOf could
        // then not tell the two rows apart.
        if (!questions.insert({level.ComprehensionTestId(), level.TaskNumber()}).second) RefuseRow(levelTableName, name, "the question is given twice");
        if (!ComprehensionTestMasterTable::FindByComprehensionTestId(level.ComprehensionTestId())) RefuseRow(levelTableName, name, "no catalogue row has this level id");
        if (level.ChoiceCount() < 1) RefuseRow(levelTableName, name, "no choice");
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
    const Loaded loaded = Load(m_textAssetsSetting, m_masterTable, setupData.ComprehensionTestId(), m_needsPairs, false);
    const std::vector<Stage>* stages = loaded.stages.get();
    const LevelRow* row = &RowOf(loaded, setupData);
    // All the row's piles, equal counts included; the wrong piles and the label piles are both
    // taken from here.
    std::vector<const Stage*> all;
    for (const int n : row->FileNumbers()) all.push_back(&(*stages).at(static_cast<size_t>(n - 1)));
    // A file asked earlier in the test is not asked again while others remain.
    const int asked = UsedValuesStatic::Get(row->FileNumbers());
    const Stage* correct = &(*stages).at(static_cast<size_t>(asked - 1));
    const int count = correct->BlockCount();
    std::vector<const Stage*> pool;
    // Keeps the first pile of each count, and of those the ones one or two blocks from the asked
    // count. With 4 asked, piles of 2, 3, 3, 4, 5 and 7 leave 2, the first 3 and 5: the second 3
    // is a repeat, 4 is the answer and 7 is three away.
    std::set<int> seen;
    for (const Stage* stage : all) {
        const int c = stage->BlockCount();
        if (!seen.insert(c).second) continue;
        if (c != count && std::abs(c - count) <= 2) pool.push_back(stage);
    }
    std::vector<const Stage*> choices = Sorvel::EnumerableExtensionMethods::RandomElements2(pool, correct, row->ChoiceCount());
    // Found by address, not by count. Were the asked pile not among the choices, the index would
    // equal the list's size and the SetupData1 constructor would throw.
    const int correctIndex = static_cast<int>(std::find(choices.begin(), choices.end(), correct) - choices.begin());
    std::vector<const Stage*> pairs;
    for (size_t i = 0; i < choices.size(); ++i) {
        const int c = choices[i]->BlockCount();
        // The asked pile is its own pair, so its label is true, while a wrong pile gets a label
        // one off. Among piles of 2, 3, 4, 5 and 7, a wrong 5 can only be labelled 4, and a wrong
        // 2 only 3.
        pairs.push_back(static_cast<int>(i) == correctIndex
                            ? choices[i]
                            : Sorvel::EnumerableExtensionMethods::ElementAtRandom(all, [c](const Stage* s) { return std::abs(s->BlockCount() - c) == 1; }));
    }
    return SetupData1(correctIndex, std::move(choices), std::move(pairs));
}

// The screen that shows the asked pile and offers counts: labels and voices follow the order of
// the choices, and dressShown builds the pile on the component it is given.
ShownChoice::Drawn SetupDataCreator1::DrawShown(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const SetupData1 record = Create(setupData);
    ShownChoice::Drawn drawn = ShownChoice::DrawnOf(setupData, record, record.m_choicePatternMasters);
    for (const Stage* stage : record.m_choicePatternMasters) {
        drawn.labels.push_back(std::to_string(stage->BlockCount()));
        drawn.voices.push_back({stage->VoiceFileName()});
    }
    // Captures just the stage pointer; the record is a local, but the stage belongs to the cached
    // list.
    drawn.dressShown = [asked = record.m_correctPatternMaster](Platform::Component& shown) -> std::vector<const Platform::Component*> {
        auto* pile = dynamic_cast<BlockCount1::Blocks*>(&shown);
        if (!pile) throw Platform::InvalidOperationException("NumberBlockCount: the shown thing is no pile");
        pile->Setup(*asked);
        return {pile};
    };
    return drawn;
}

// The reverse screen: the cards are piles and the title can name the asked count. Where the row
// sets pair_labels, each card also carries its pair's count.
GroupChoice::Drawn SetupDataCreator1::DrawGroups(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const SetupData1 record = Create(setupData);
    GroupChoice::Drawn drawn = GroupChoice::DrawnOf(setupData, record, record.m_choicePatternMasters);
    const bool labelled = setupData.Row().Bool("pair_labels");
    for (size_t i = 0; i < record.m_choicePatternMasters.size(); ++i) {
        const Stage* stage = record.m_choicePatternMasters[i];
        drawn.voices.push_back({stage->VoiceFileName()});
        if (!labelled) continue;
        const Stage* pair = record.m_pairPatternMasters.at(i);
        // A missing pair matters only here, where labels are wanted; without pair_labels the loop
        // has already moved on.
        if (!pair) throw Platform::InvalidOperationException("NumberBlockCount: no pile one block from " + std::to_string(stage->BlockCount()));
        drawn.labels.push_back(std::to_string(pair->BlockCount()));
    }
    // The list of pointers is copied into the callback, as the record ends with this call; index
    // follows the order of the choices.
    drawn.dressButton = [stages = record.m_choicePatternMasters](Platform::Component& button, size_t index) {
        auto* pile = dynamic_cast<BlockCount1::Blocks*>(&button);
        if (!pile) throw Platform::InvalidOperationException("NumberBlockCount: the group screen's card is no pile");
        pile->Setup(*stages.at(index));
    };
    // "{word}", where the title has it, is the asked count.
    drawn.showTitle = [title = ChoiceQuestionFlow::RowTitle(setupData), asked = record.m_correctPatternMaster](IComprehensionTestWorkScene& scene) {
        title.Show(scene, std::to_string(asked->BlockCount()), asked->VoiceFileName());
    };
    return drawn;
}

SetupData5 SetupDataCreator5::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (auto review = ChoiceQuestionFlow::Review<SetupData5>(setupData)) return *review;
    const Loaded loaded = Load(m_textAssetsSetting, m_masterTable, setupData.ComprehensionTestId(), false, true);
    const LevelRow& row = RowOf(loaded, setupData);
    std::vector<int> files;
    // Keeps the files whose count can be written: with a largest count of 5, piles of 3, 7 and 5
    // leave the first and the third.
    for (const int n : row.FileNumbers()) {
        const int count = loaded.stages->at(static_cast<size_t>(n - 1)).BlockCount();
        if (count >= 1 && count <= row.MaxCount()) files.push_back(n);
    }
    // ValidateLevel made sure that at least one file is left to draw. The drawn value is a file
    // number, hence the minus 1.
    const Stage* stage = &loaded.stages->at(static_cast<size_t>(UsedValuesStatic::Get(files) - 1));
    std::vector<int> numbers;
    for (int n = 1; n <= row.MaxCount(); ++n) numbers.push_back(n);
    // The numbers start at 1 without gaps, so a count sits at index count - 1: a pile of 3 gives
    // index 2, where SetupData5 reads the 3 back as the correct number.
    return SetupData5(stage->BlockCount() - 1, std::move(numbers), stage);
}

}  // namespace MyProject::NumberBlockCount
