/*
 * Fills the result cells for an answered question. Both cells start with Read, which turns the
 * stored result into the question and a checked index, so the code after it can look up the chosen
 * number directly. They then bind the tap that opens the dialog, set up the common cell items and
 * write their own texts. ResultCell1 shows all choices with a cursor, ResultCell2 just the given
 * and the chosen number.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberLarge/Scripts/ResultCell/NumberLargeResultCells.h"
#include <string>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "ComprehensionTest/Common/ResultCell/ResultDialogTap.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberLarge/Scripts/ResultDialog/NumberLargeResultDialog1.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberLarge/Scripts/SetupData/NumberLargeSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"

namespace MyProject::NumberLarge {

PLATFORM_REGISTER_COMPONENT(ResultCell1, NumberLargeResultCell1);
PLATFORM_REGISTER_COMPONENT(ResultCell2, NumberLargeResultCell2);

namespace {

// As returned by Read, chosen is a valid index into question.m_choiceNumbers; the question is a
// copy, independent of the result data.
struct Answered {
    SetupData1 question;
    size_t chosen;
};

Answered Read(const ComprehensionTestResultPtr& resultData) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    const auto data = CastExtensionMethods::To<ChoiceIndexResultData<SetupData1>>(resultData);
    const int c = data->ChoiceIndex();
    // With three choices, 0 to 2 pass while -1 and 3 throw; an empty choice list rejects every
    // index.
    if (c < 0 || static_cast<size_t>(c) >= data->SetupData().m_choiceNumbers.size()) throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
    return {data->SetupData(), static_cast<size_t>(c)};
}

void ShowSide(Platform::Text* large, Platform::Text* small, bool isLarge) {
    // Either text may be unset. Both are switched explicitly, so the outcome does not depend on
    // which one was active before.
    if (large) large->GetNode()->SetActive(isLarge);
    if (small) small->GetNode()->SetActive(!isLarge);
}

}  // namespace

Platform::Task<> ResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    const Answered answered = Read(resultData);
    const SetupData1& question = answered.question;
    if (!m_numberTextSource) throw Platform::NullReferenceException("NumberLargeResultCell1 has no number template");
    // The tap comes after this function has returned, so the question is captured by value.
    auto open = [question](ResultDialog1& dialog) { dialog.Open(question.m_isLarge, question.m_choiceNumbers); };
    BindResultDialogTap<ResultDialog1>(this, m_resultDialog, resultDialogParent, open);
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *resultData);
    m_numbers = CloneExtensionMethods::Clone(m_numberTextSource.Get(), static_cast<int>(question.m_choiceNumbers.size()), m_layoutSpacing);
    for (size_t i = 0; i < m_numbers.size(); ++i) m_numbers[i]->SetText(std::to_string(question.m_choiceNumbers[i]));
    ShowSide(m_largeText.Get(), m_smallText.Get(), question.m_isLarge);
    // Needs the clones in place, as it copies the local position of the chosen one. Cursor and
    // numbers line up only if their parents share the same space.
    if (auto* cursor = m_choiceCursor.Get()) cursor->GetNode()->SetLocalPosition(m_numbers.at(answered.chosen)->GetNode()->LocalPosition());
    co_return;
}

Platform::Task<> ResultCell2::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    const Answered answered = Read(resultData);
    const SetupData1& question = answered.question;
    std::vector<int> numbers = question.m_choiceNumbers;
    // The given number joins the dialog's list; its place at the end is no matter, since the
    // dialog sorts. Choices 12 and 30 with 20 given appear there as 12, 20, 30.
    numbers.push_back(question.m_sampleNumber);
    auto open = [question, numbers](ResultDialog1& dialog) { dialog.Open(question.m_isLarge, numbers); };
    BindResultDialogTap<ResultDialog1>(this, m_resultDialog, resultDialogParent, open);
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *resultData);
    if (auto* sample = m_sampleNumberText.Get()) sample->SetText(std::to_string(question.m_sampleNumber));
    ShowSide(m_largeText.Get(), m_smallText.Get(), question.m_isLarge);
    if (auto* chosen = m_choiceNumberText.Get()) chosen->SetText(std::to_string(question.m_choiceNumbers[answered.chosen]));
    co_return;
}

}  // namespace MyProject::NumberLarge
