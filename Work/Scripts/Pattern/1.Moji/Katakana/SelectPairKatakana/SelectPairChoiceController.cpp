/*
 * Draws one right and two wrong kana from the task row, rewrites the right one in the other script
 * as the sample, and awaits the choice core's setup with the result.
 */
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectPairKatakana/SelectPairChoiceController.h"

#include <optional>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/Common/KanaPairDraw.h"

namespace MyProject::SelectPairKatakana {

PLATFORM_REGISTER_COMPONENT(SelectPairChoiceController, SelectPairChoiceController);

namespace {
// The two wrong buttons: a row needs one kana more.
constexpr int kOtherCount = 2;
}  // namespace

Platform::Task<> SelectPairChoiceController::SetupAsync(const WorkMixPatternSetupData& given) {
    // This copy lives in the coroutine's frame, so it stays valid across the co_await whatever
    // becomes of the caller's object.
    const WorkMixPatternSetupData setupData = given;
    const KanaPairDraw::Draw draw = KanaPairDraw::FromTask(setupData, kOtherCount);
    // The sample is in the script the answer is not in: a katakana answer "ア" gives the sample
    // "あ".
    const std::string sample = draw.isKatakana ? Sorvel::StringHiraganaKatakanaExtensionMethods::ToHiragana(draw.correct)
                                          : Sorvel::StringHiraganaKatakanaExtensionMethods::ToKatakana(draw.correct);
    const std::optional<std::vector<std::string>> others = draw.others;
    // The last argument counts the right button too: 2 + 1 = 3.
    co_await m_coreController->SetupAsync(setupData, sample, others, kOtherCount + 1);
}

}  // namespace MyProject::SelectPairKatakana
