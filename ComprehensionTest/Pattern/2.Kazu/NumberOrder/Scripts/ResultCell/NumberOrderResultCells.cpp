/*
 * Fills the three result cells, each showing a short stretch of a number sequence. Each SetupAsync
 * refuses a null result, casts it to the record of its own question kind, binds a tap that opens
 * ResultDialog1 on the stored sequence, then cuts a window with GetCenteredNumbers and draws it
 * with ShowWindow. The cells differ in the sequence they cut, the centre of the window and what
 * stands in red. A position in the whole sequence becomes a place in the window by subtracting the
 * returned start.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberOrder/Scripts/ResultCell/NumberOrderResultCells.h"
#include <algorithm>
#include <memory>
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "ComprehensionTest/Common/ResultCell/ResultDialogTap.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberOrder/Scripts/ResultDialog/NumberOrderResultDialog1.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberOrder/Scripts/SetupData/NumberOrderSetupData.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberOrder/Scripts/SetupDataCreator/NumberOrderSetupDataCreators.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"

namespace MyProject::NumberOrder {

PLATFORM_REGISTER_COMPONENT(ResultCell1, NumberOrderResultCell1);
PLATFORM_REGISTER_COMPONENT(ResultCell2, NumberOrderResultCell2);
PLATFORM_REGISTER_COMPONENT(ResultCell4, NumberOrderResultCell4);

namespace {
// Equal to the minimum length Validate demands of a stored sequence, so the windows come out full.
constexpr int kShown = 5;

// The window's numbers in a centred row with arrows between them, the one at redAt (a place in the window) red.
std::vector<Platform::Text*> ShowWindow(Platform::Text* numberSource, Platform::Text* arrowSource, float spacing, const std::vector<int>& window, int redAt) {
    std::vector<Platform::Text*> texts = CloneExtensionMethods::Clone(numberSource, static_cast<int>(window.size()), spacing);
    // One arrow fewer than numbers at the same spacing: with 200, five centred numbers stand at
    // -400 to 400 and four arrows at -300 to 300, in the gaps.
    CloneExtensionMethods::Clone(arrowSource, static_cast<int>(window.size()) - 1, spacing);
    for (size_t i = 0; i < window.size(); ++i) {
        texts[i]->SetText(std::to_string(window[i]));
        if (static_cast<int>(i) == redAt) SetColorComponentExtensionMethods::MarkAsRed2(texts[i]);
    }
    return texts;
}

}  // namespace

std::pair<int, std::vector<int>> ResultCellUtils::GetCenteredNumbers(const std::vector<int>& all, int count, int numberIndex) {
    const int half = count / 2;
    const int n = static_cast<int>(all.size());
    // Near either end the window stops sliding and the number sits off centre. With ten numbers
    // and a count of five, index 6 starts the window at 4, index 1 at 0 and index 9 at 5.
    int start = numberIndex < half ? 0 : numberIndex < n - half ? numberIndex - half : n - count;
    // With fewer numbers than count, n - count is negative; the window then starts at 0 and holds
    // the whole sequence.
    start = std::max(start, 0);
    const int end = std::min(n, start + count);
    return {start, std::vector<int>(all.begin() + start, all.begin() + end)};
}

Platform::Task<> ResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    const auto data = CastExtensionMethods::To<ChoiceIndexResultData<SetupData1>>(resultData);
    const SetupData1& record = data->SetupData();
    const std::vector<int>& numbers = record.m_patternMaster->Numbers();
    const int hiddenPosition = PositionOf(*record.m_patternMaster, record.m_correctNumber);
    // The lambda keeps its own copy of the numbers because it runs on a later tap, when this
    // function's locals are gone.
    BindResultDialogTap<ResultDialog1>(this, m_resultDialog, resultDialogParent,
                                       [hiddenPosition, numbers](ResultDialog1& dialog) { dialog.Open(hiddenPosition, numbers); });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *data);
    auto [start, window] = ResultCellUtils::GetCenteredNumbers(numbers, kShown, hiddenPosition);
    // The keypad stores the entered number minus one, the choice levels the index of the tapped choice, the written
    // level the index of the candidate read (-1 for a number that is none of them).
    const bool isKeypad = record.m_master->UseKeypad();
    const int index = data->ChoiceIndex();
    const bool isCandidate = index >= 0 && static_cast<size_t>(index) < record.m_choiceNumbers.size();
    // A stored 6 means 7 on the keypad; elsewhere a stored 2 with candidates 4, 9, 7 also means 7.
    // The 0 only holds the place until the text is overwritten below.
    const int answered = isKeypad ? index + 1 : isCandidate ? record.m_choiceNumbers[static_cast<size_t>(index)] : 0;
    const int redAt = hiddenPosition - start;
    // The window is a copy, so the pattern table keeps its number. If the hidden number were not
    // in the sequence, redAt would be -1 and at() would throw.
    window.at(static_cast<size_t>(redAt)) = answered;
    m_numberTexts = ShowWindow(m_numberTextSource.Get(), m_arrowTransformSource.Get(), m_numberTextLayoutSpacing, window, redAt);
    // A written number outside the candidates shows as it was read.
    if (!isKeypad && !isCandidate) m_numberTexts.at(static_cast<size_t>(redAt))->SetText(data->ChoiceCharacter());
    co_return;
}

Platform::Task<> ResultCell2::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    const auto data = CastExtensionMethods::To<ChoiceIndexResultData<SetupData2>>(resultData);
    const SetupData2& record = data->SetupData();
    const int tapped = data->ChoiceIndex();
    // The answer must be a place in the shown sequence; unlike in ResultCell1, -1 has no meaning
    // here.
    if (tapped < 0 || static_cast<size_t>(tapped) >= record.m_choiceNumbers.size()) throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
    BindResultDialogTap<ResultDialog1>(this, m_resultDialog2, resultDialogParent,
                                       [wrongAt = record.m_correctIndex, numbers = record.m_patternMaster->Numbers()](ResultDialog1& dialog) {
                                           dialog.Open(wrongAt, numbers);
                                       });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *data);
    // The cell cuts the sequence with the wrong number in it, while the dialog gets the true one.
    // A tap at 6 of ten numbers starts the window at 4 and puts the red at place 2.
    const auto [start, window] = ResultCellUtils::GetCenteredNumbers(record.m_choiceNumbers, kShown, tapped);
    m_numberTexts = ShowWindow(m_numberTextSource.Get(), m_arrowTransformSource.Get(), m_numberTextLayoutSpacing, window, tapped - start);
    co_return;
}

Platform::Task<> ResultCell4::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    const auto data = CastExtensionMethods::To<ChoiceIndexResultData<SetupData4>>(resultData);
    const SetupData4& record = data->SetupData();
    const int tapped = data->ChoiceIndex();
    // The stored index picks one of the sequences, not a number within one.
    if (tapped < 0 || static_cast<size_t>(tapped) >= record.m_numbersArray.size()) throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
    BindResultDialogTap<ResultDialog1>(this, m_resultDialog, resultDialogParent,
                                       [numbers = record.m_patternMaster->Numbers()](ResultDialog1& dialog) { dialog.Open(-1, numbers); });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *data);
    // The window around index 0 or 1 is the sequence's start.
    const auto [start, window] = ResultCellUtils::GetCenteredNumbers(record.m_numbersArray.at(static_cast<size_t>(tapped)), kShown, tapped);
    // No window place equals -1, so no number turns red.
    m_numberTexts = ShowWindow(m_numberTextSource.Get(), m_arrowTransformSource.Get(), m_numberTextLayoutSpacing, window, -1);
    co_return;
}

}  // namespace MyProject::NumberOrder
