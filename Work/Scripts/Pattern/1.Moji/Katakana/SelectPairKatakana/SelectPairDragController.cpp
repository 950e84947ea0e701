/*
 * Draws three kana from the task row, mixes the right one in among the two wrong ones, and passes
 * the drag core the cards, their script and the hint switch.
 */
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectPairKatakana/SelectPairDragController.h"

#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/Common/KanaPairDraw.h"

namespace MyProject::SelectPairKatakana {

PLATFORM_REGISTER_COMPONENT(SelectPairDragController, SelectPairDragController);

namespace {
// The two wrong cards: a row needs one kana more.
constexpr int kOtherCount = 2;
}  // namespace

Platform::Task<> SelectPairDragController::SetupAsync(const WorkMixPatternSetupData& given) {
    const WorkMixPatternSetupData setupData = given;
    const KanaPairDraw::Draw draw = KanaPairDraw::FromTask(setupData, kOtherCount);
    std::vector<std::string> choices = draw.others;
    // Added last, the right kana would be the third card each time without the shuffle. The core
    // also gets it on its own, so its place among the cards need not be known.
    choices.push_back(draw.correct);
    Sorvel::EnumerableExtensionMethods::Shuffle(choices);
    co_await m_coreController->SetupAsync(setupData, draw.correct, choices, draw.isKatakana, setupData.TaskId() == 1);
}

}  // namespace MyProject::SelectPairKatakana
