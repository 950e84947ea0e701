/*
 * Turns the kana of a task row into two lists, cards in the script named by "answer" and their
 * counterparts in the other script, and leaves the task to the pair core.
 */
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectPairKatakana/SelectPairCardsController.h"

#include <string>
#include <vector>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/Common/KanaPairDraw.h"

namespace MyProject::SelectPairKatakana {

PLATFORM_REGISTER_COMPONENT(SelectPairCardsController, SelectPairCardsController);

namespace Kana = Sorvel::StringHiraganaKatakanaExtensionMethods;

Platform::Task<> SelectPairCardsController::SetupAsync(const WorkMixPatternSetupData& given) {
    // Kept in the coroutine frame so that the data stays alive while the core's setup is
    // suspended.
    const WorkMixPatternSetupData setupData = given;
    const bool isKatakana = setupData.Row().Is("answer", "katakana");
    // One colour per pair: a row beyond the core's colours could not be told apart.
    const WorkKatakanaLevel3Master& row = KanaPairDraw::TaskRow(setupData, 1, m_coreController->m_colors.size());
    const std::vector<std::string> katakanas = KanaPairDraw::Characters(row);
    const std::vector<std::string> samples = isKatakana ? katakanas : Kana::ToHiragana(katakanas);
    // Converted from samples in the same order, so equal indexes form a pair. A row of ア and イ
    // with "answer" katakana gives the samples ア, イ and the choices あ, い; with another answer the
    // two lists trade places.
    const std::vector<std::string> choices = isKatakana ? Kana::ToHiragana(samples) : Kana::ToKatakana(samples);
    co_await m_coreController->SetupAsync(setupData, samples, choices, isKatakana);
}

}  // namespace MyProject::SelectPairKatakana
