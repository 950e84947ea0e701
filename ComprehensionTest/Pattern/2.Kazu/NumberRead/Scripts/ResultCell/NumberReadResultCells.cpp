/*
 * Fills the result cells for answered reading questions. Both cells cast the general result to the
 * data of their own question record, check the chosen index, bind a tap that opens ResultDialog1
 * with the question's numbers, and then write a numeral and a reading. The choice cell selects the
 * two numbers by its kind; the handwriting cell rebuilds the reading with the character that was
 * chosen.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberRead/Scripts/ResultCell/NumberReadResultCells.h"
#include <memory>
#include <string>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/System/NumberReading/NumberReadUtils.h"
#include "ComprehensionTest/Common/ResultCell/ResultDialogTap.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberRead/Scripts/ResultDialog/NumberReadResultDialog1.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberRead/Scripts/SetupData/NumberReadSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberRead {

PLATFORM_REGISTER_COMPONENT(ResultCell, NumberReadResultCell);
PLATFORM_REGISTER_COMPONENT(ResultCell5, NumberReadResultCell5);

// All checks and lookups that can refuse the result come before the tap is bound, so a refused
// result leaves the cell as it was.
Platform::Task<> ResultCell::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    // Without this check a kind such as 0 or 4 would fall into the last case of the selection
    // below and be shown as kind 3.
    if (m_kind < 1 || m_kind > 3) throw Platform::InvalidOperationException("NumberReadResultCell: no cell kind " + std::to_string(m_kind));
    const auto data = CastExtensionMethods::To<ChoiceIndexResultData<SetupData1>>(resultData);
    const SetupData1 record = data->SetupData();
    const int chosen = data->ChoiceIndex();
    if (chosen < 0 || static_cast<size_t>(chosen) >= record.m_choicePatternMasters.size()) throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
    const size_t c = static_cast<size_t>(chosen);
    // The shown numeral and the number whose reading goes under it.
    const int number = m_kind == 2 ? record.m_correctPatternMaster : record.m_choicePatternMasters[c];
    // For choices {4, 7}, pairs {4, 9}, right number 4 and chosen index 1: kind 1 shows 7 with the
    // reading of 4, kind 2 shows 4 with the reading of 7, and kind 3 shows 7 with the reading of
    // 9.
    const int read = m_kind == 1 ? record.m_correctPatternMaster : m_kind == 2 ? record.m_choicePatternMasters[c] : record.m_pairPatternMasters.at(c);
    // The numbers are copied into the callback because the record is a local that is gone by the
    // time of a tap.
    BindResultDialogTap<ResultDialog1>(this, m_resultDialog, resultDialogParent, [numbers = record.m_choicePatternMasters](ResultDialog1& d) { d.Open(numbers); });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *resultData);
    // Either text may be left unset in the template; it is then skipped.
    if (Platform::Text* text = m_numberText.Get()) text->SetText(std::to_string(number));
    if (Platform::Text* text = m_nameText.Get()) text->SetText(NumberReadUtils::GetText(read));
    co_return;
}

Platform::Task<> ResultCell5::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    const auto data = CastExtensionMethods::To<ChoiceIndexResultData<SetupData5>>(resultData);
    const SetupData5 record = data->SetupData();
    const int chosen = data->ChoiceIndex();
    // The index counts in the choice characters here, not in numbers.
    if (chosen < 0 || static_cast<size_t>(chosen) >= record.m_choiceCharacters.size()) throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
    BindResultDialogTap<ResultDialog1>(this, m_resultDialog, resultDialogParent, [number = record.m_number](ResultDialog1& d) { d.Open(number); });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *resultData);
    if (Platform::Text* text = m_numberText.Get()) text->SetText(std::to_string(record.m_number));
    // The chosen character is marked whether it was right or wrong. The marked string, tags
    // included, takes the place of one character: for a reading "abc" with hidden index 1 and "x"
    // chosen, the cell shows "a", a marked "x" and "c".
    const std::string written = ColorTagExtensionMethods::MarkAsRed(record.m_choiceCharacters[static_cast<size_t>(chosen)]);
    if (Platform::Text* text = m_nameText.Get())
        text->SetText(Sorvel::StringExtensionMethods::ReplaceAt(NumberReadUtils::GetText(record.m_number).c_str(), record.m_hideIndex, written.c_str()));
    co_return;
}

}  // namespace MyProject::NumberRead
