/*
 * Sets up the task of finding all shown kanji of one category among others. Demand states what a
 * task and category must offer, and both Check and the draw in SetupAsync apply it, so the setup
 * can choose its numbers without testing them again. Taps are handled by the round that Deal
 * creates, not here.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCategory/KanjiCategory1/KanjiCategory1Controller.h"

#include <algorithm>
#include <vector>
#include "Base/Master/KanjiCategoryMaster/Master/Generated/Scripts/Runtime/WorkKanjiCategory1Master.h"
#include "Base/Master/KanjiCategoryMaster/Master/Generated/Scripts/Runtime/WorkKanjiCategory1PatternMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"

namespace MyProject::Kanji::KanjiCategory::KanjiCategory1 {

PLATFORM_REGISTER_COMPONENT(KanjiCategory1Controller, KanjiCategory1Controller);

namespace {

// The right counts a category allows: those from 1 up to its kanji count.
std::vector<int> RightCounts(const WorkKanjiCategory1Master& task, const WorkKanjiCategory1PatternMaster& category) {
    // Counts of 0, 2 and 5 for a category of four kanji leave just 2.
    std::vector<int> counts;
    for (int count : task.CorrectCounts())
        if (count >= 1 && count <= static_cast<int>(category.Kanjis().size())) counts.push_back(count);
    return counts;
}

std::string Demand(const WorkKanjiCategory1Master& task, const WorkKanjiCategory1PatternMaster& category) {
    // With no right count the category allows, no button would be right and the task could never end.
    const std::vector<int> counts = RightCounts(task, category);
    if (counts.empty()) return "has " + std::to_string(category.Kanjis().size()) + " kanji: no right count from 1 up to it";
    // The smallest right count needs the most wrong buttons, so testing it covers the larger ones.
    // With 6 choices and right counts 2 and 3, the category must have 4 other kanji.
    const int wrongs = task.ChoiceCount() - *std::min_element(counts.begin(), counts.end());
    if (static_cast<int>(category.IncorrectKanjis().size()) < wrongs)
        return "has " + std::to_string(category.IncorrectKanjis().size()) + " other kanji for " + std::to_string(wrongs) + " wrong buttons";
    return {};
}

}  // namespace

void KanjiCategory1Controller::Check(const KanjiCategoryBoard::Table& tasks, const std::string& name, const KanjiCategoryBoard::PatternTable& patterns) {
    KanjiCategoryBoard::Check(tasks, name, patterns, &Demand);
}

Platform::Task<> KanjiCategory1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    const auto [task, category] = KanjiCategoryBoard::Draw(setupData, &Demand);
    // Draws from the same list that Demand found not to be empty.
    const int rightCount = ElementAtRandom(RightCounts(*task, *category));
    const std::vector<std::string> rightKanjis = UsedCharacters::UnusedElementsAtRandom(category->Kanjis(), rightCount);
    // The choice count is the total with the right kanji included: 6 choices with 2 right ones
    // take 4 others. The right kanji are passed a second time so that Deal can tell them from the
    // rest of the mixed list.
    Deal(setupData, RandomElements2(category->IncorrectKanjis(), rightKanjis, task->ChoiceCount()), rightKanjis);
    setupData.SetRowTitle({{"category", category->CategoryName(), category->VoiceFileName()}});
    co_return;
}

}  // namespace MyProject::Kanji::KanjiCategory::KanjiCategory1
