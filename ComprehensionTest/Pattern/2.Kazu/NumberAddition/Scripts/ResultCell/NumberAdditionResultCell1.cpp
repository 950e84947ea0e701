/*
 * Builds the text of one result cell and wires its tap to the replay dialog. SetupAsync reads the
 * stored result as a choice-index result, gets the formula text from AnsweredFormula, binds the
 * tap, fills the shared cell items and sets the label last.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberAddition/Scripts/ResultCell/NumberAdditionResultCell1.h"
#include <memory>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "ComprehensionTest/Common/ResultCell/ResultDialogTap.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberAdditionTest {

PLATFORM_REGISTER_COMPONENT(ResultCell1, NumberAdditionResultCell1);

namespace {
// A number of two digits keeps its digits close: it reads as one number beside the operators.
std::string Tight(const std::string& number) { return "<cspace=-8>" + number + "</cspace>"; }
}  // namespace

// Static and free of cell state: the text depends on the question and the stored answer alone.
std::string ResultCell1::AnsweredFormula(const SetupData1& question, int choiceIndex, const std::string& written) {
    std::vector<std::string> numbers;
    for (int n : question.m_formulaMaster->NumbersWithoutResult()) numbers.push_back(Tight(std::to_string(n)));
    const std::optional<int> answered = question.AnsweredNumber(choiceIndex);
    // A numbered answer wins over the written text. With neither, the line ends at the equals
    // sign, so 3+4 gives "3+4=".
    return Sorvel::StringExtensionMethods::ConcatWith(numbers, question.m_formulaMaster->Symbol()) + "=" +
           (answered ? Tight(std::to_string(*answered)) : written.empty() ? std::string() : Tight(written));
}

Platform::Task<> ResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    const auto result = CastExtensionMethods::To<ChoiceIndexResultData<SetupData1>>(resultData);
    // Built before the tap is bound, so a result that cannot be turned into a formula leaves the
    // cell without a dialog.
    const std::string formula = AnsweredFormula(result->SetupData(), result->ChoiceIndex(), result->ChoiceCharacter());
    // The lambda holds its own copy of the result pointer, since the tap comes long after this
    // method has ended.
    BindResultDialogTap<ResultDialogBase1>(this, m_resultDialog, resultDialogParent, [resultData](ResultDialogBase1& dialog) { dialog.Open(resultData); });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *resultData);
    // The label is optional; a cell without one still gets its tap and its shared items.
    if (auto* text = m_formulaText.Get()) text->SetText(formula);
    co_return;
}

}  // namespace MyProject::NumberAdditionTest
