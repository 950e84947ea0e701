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

PLATFORM_REGISTER_COMPONENT(ResultCell1, NumberReadResultCell1);
PLATFORM_REGISTER_COMPONENT(ResultCell2, NumberReadResultCell2);
PLATFORM_REGISTER_COMPONENT(ResultCell5, NumberReadResultCell5);
PLATFORM_REGISTER_COMPONENT(ResultCell6, NumberReadResultCell6);

namespace {

// The shown numeral and the number whose reading goes under it, for the chosen index.
template <class Pick>
void Fill(Platform::Component* cell, Platform::Text* nameText, Platform::Text* numberText, const Platform::AssetRef<Platform::TemplateAsset>& dialog,
          const ComprehensionTestResultPtr& resultData, Platform::Node* resultDialogParent, Pick pick) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    const auto data = CastExtensionMethods::To<ChoiceIndexResultData<SetupData1>>(resultData);
    const SetupData1 record = data->SetupData();
    const int chosen = data->ChoiceIndex();
    if (chosen < 0 || static_cast<size_t>(chosen) >= record.m_choicePatternMasters.size()) throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
    const auto [number, read] = pick(record, static_cast<size_t>(chosen));
    BindResultDialogTap<ResultDialog1>(cell, dialog, resultDialogParent, [numbers = record.m_choicePatternMasters](ResultDialog1& d) { d.Open(numbers); });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(cell, *resultData);
    if (numberText) numberText->SetText(std::to_string(number));
    if (nameText) nameText->SetText(NumberReadUtils::GetText(read));
}

}  // namespace

Platform::Task<> ResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    Fill(this, m_nameText.Get(), m_numberText.Get(), m_resultDialog, resultData, resultDialogParent,
         [](const SetupData1& q, size_t c) { return std::pair<int, int>{q.m_choicePatternMasters[c], q.m_correctPatternMaster}; });
    co_return;
}

Platform::Task<> ResultCell2::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    Fill(this, m_nameText.Get(), m_numberText.Get(), m_resultDialog, resultData, resultDialogParent,
         [](const SetupData1& q, size_t c) { return std::pair<int, int>{q.m_correctPatternMaster, q.m_choicePatternMasters[c]}; });
    co_return;
}

Platform::Task<> ResultCell5::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    const auto data = CastExtensionMethods::To<ChoiceIndexResultData<SetupData5>>(resultData);
    const SetupData5 record = data->SetupData();
    const int chosen = data->ChoiceIndex();
    if (chosen < 0 || static_cast<size_t>(chosen) >= record.m_choiceCharacters.size()) throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
    BindResultDialogTap<ResultDialog1>(this, m_resultDialog, resultDialogParent, [number = record.m_number](ResultDialog1& d) { d.Open(number); });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *resultData);
    if (Platform::Text* text = m_numberText.Get()) text->SetText(std::to_string(record.m_number));
    const std::string written = ColorTagExtensionMethods::MarkAsRed(record.m_choiceCharacters[static_cast<size_t>(chosen)]);
    if (Platform::Text* text = m_nameText.Get())
        text->SetText(Sorvel::StringExtensionMethods::ReplaceAt(NumberReadUtils::GetText(record.m_number).c_str(), record.m_hideIndex, written.c_str()));
    co_return;
}

Platform::Task<> ResultCell6::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    Fill(this, m_nameText.Get(), m_numberText.Get(), m_resultDialog, resultData, resultDialogParent,
         [](const SetupData1& q, size_t c) { return std::pair<int, int>{q.m_choicePatternMasters[c], q.m_pairPatternMasters.at(c)}; });
    co_return;
}

}  // namespace MyProject::NumberRead
