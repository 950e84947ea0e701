/*
 * Fills one cell of the result list from a stored answer: the story with coloured numbers and the
 * text of the tapped button. The stored question is the same record the question screen used, so
 * the choice index still points at the picked row. The texts are worked out first, then the tap
 * and the common items are bound, and the labels are set last.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberAdditionSentence/Scripts/ResultCell/NumberAdditionSentenceResultCell1.h"
#include <memory>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "ComprehensionTest/Common/ResultCell/ResultDialogTap.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberAdditionSentence/Scripts/ResultDialog/NumberAdditionSentenceResultDialog1.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/WordProblemSentence/IWorkNumberAdditionSubtractSentencePatternMasterExtensionMethods.h"

namespace MyProject::NumberAdditionSentenceTest {

PLATFORM_REGISTER_COMPONENT(ResultCell1, NumberAdditionSentenceResultCell1);

Platform::Task<> ResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    const auto result = CastExtensionMethods::To<ChoiceIndexResultData<SetupData1>>(resultData);
    const SetupData1& question = result->SetupData();
    const std::string sentence = IWorkNumberAdditionSubtractSentencePatternMasterExtensionMethods::GetSentenceEm(
        *question.m_patternMaster, *question.m_commonSpriteMaster, *question.m_correctFormulaMaster, CommonSpriteColorType::RED, CommonSpriteColorType::GREEN,
        CommonSpriteColorType::BLUE);
    // A negative index turns into a huge size_t, so the one comparison below refuses both ends:
    // with three choices, -1 and 3 are both out of range.
    const auto index = static_cast<size_t>(result->ChoiceIndex());
    if (index >= question.m_choiceFormulaMasters.size()) throw Platform::ArgumentOutOfRangeException("choiceIndex");
    const std::string picked = ButtonTypeExtensionMethods::GetTextByButtonType(*question.m_choiceFormulaMasters[index], question.m_buttonType);
    // The lambda holds its own copy of the question, because the tap comes long after this
    // method's references have ended. The copied shared pointers keep the formula rows usable; the
    // thing and the pattern are plain pointers to table rows.
    BindResultDialogTap<ResultDialog1>(this, m_resultDialog, resultDialogParent, [question](ResultDialog1& dialog) {
        dialog.Open(*question.m_commonSpriteMaster, *question.m_patternMaster, question.m_correctFormulaMaster);
    });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *resultData);
    if (auto* text = m_sentenceText.Get()) text->SetText(sentence);
    if (auto* text = m_formulaText.Get()) text->SetText(picked);
    co_return;
}

}  // namespace MyProject::NumberAdditionSentenceTest
