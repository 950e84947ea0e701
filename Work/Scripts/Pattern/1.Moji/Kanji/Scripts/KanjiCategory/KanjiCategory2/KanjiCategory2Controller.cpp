/*
 * Sets up the task of finding the odd one out, with the roles of the lists reversed: the
 * category's own kanji are the wrong buttons, and one of its IncorrectKanjis is the right one.
 * Deal creates the round that handles the taps.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCategory/KanjiCategory2/KanjiCategory2Controller.h"

#include <algorithm>
#include <string>
#include <vector>
#include "Base/Master/KanjiCategoryMaster/Master/Generated/Scripts/Runtime/WorkKanjiCategory1Master.h"
#include "Base/Master/KanjiCategoryMaster/Master/Generated/Scripts/Runtime/WorkKanjiCategory1PatternMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"

namespace MyProject::Kanji::KanjiCategory::KanjiCategory2 {

PLATFORM_REGISTER_COMPONENT(KanjiCategory2Controller, KanjiCategory2Controller);

namespace {

// Without another kanji there is no odd one to find; with fewer than two buttons nothing to tell apart.
std::string Demand(const WorkKanjiCategory1Master& task, const WorkKanjiCategory1PatternMaster& category) {
    if (category.IncorrectKanjis().empty()) return "has no other kanji";
    if (task.ChoiceCount() < 2) return "is shown on " + std::to_string(task.ChoiceCount()) + " button";
    return {};
}

}  // namespace

Platform::Task<> KanjiCategory2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    const auto [task, category] = KanjiCategoryBoard::Draw(setupData, &Demand);
    // Demand has refused a category whose list is empty, so there is a kanji to draw.
    const std::string odd = UsedCharacters::UnusedElementAtRandom(category->IncorrectKanjis());
    // A small category gives fewer buttons and is not refused. The 1 stands for the odd kanji:
    // with 6 choices and 3 kanji in the category, 4 buttons are shown.
    const int count = std::min(task->ChoiceCount(), static_cast<int>(category->Kanjis().size()) + 1);
    // The odd kanji is the whole list of right ones, so finding it leaves nothing more to find.
    Deal(setupData, RandomElements2(category->Kanjis(), odd, count), {odd});
    setupData.SetRowTitle({{"category", category->CategoryName(), category->VoiceFileName()}});
    co_return;
}

}  // namespace MyProject::Kanji::KanjiCategory::KanjiCategory2
