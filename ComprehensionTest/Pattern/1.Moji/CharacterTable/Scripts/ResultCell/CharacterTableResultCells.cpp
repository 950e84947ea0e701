/*
 * Fills the result-list cells: one line of the table as a row of texts, the child's answer in red
 * at its place, and a tap that opens the whole table. Both SetupAsync methods cast the result,
 * take the line from CharacterLineUtils, clone texts for it with ShowLine, bind the tap, then mark
 * one text. ResultCell1 finds that text by searching the line for the asked kana, ResultCell2 by
 * working out the row of the tapped cell.
 */
#include "ComprehensionTest/Pattern/1.Moji/CharacterTable/Scripts/ResultCell/CharacterTableResultCells.h"
#include <memory>
#include <string>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestResultTypes.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterTable/Scripts/Common/CharacterLineUtils.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterTable/Scripts/ResultDialog/CharacterTableResultDialog1.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterTable/Scripts/SetupData/CharacterTableSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"

namespace MyProject::CharacterTable {

PLATFORM_REGISTER_COMPONENT_SCOPED(ResultCell1, CharacterTableResultCell1, "CharacterTableResultCell1");
PLATFORM_REGISTER_COMPONENT_SCOPED(ResultCell2, CharacterTableResultCell2, "CharacterTableResultCell2");

namespace {

// A fresh table dialog under the parent on every tap, with the cell's level row.
void BindTap(IComprehensionTestResultCell* cell, Platform::Component* button, const Platform::AssetRef<Platform::TemplateAsset>& dialogRef,
             Platform::Node* resultDialogParent, std::vector<std::string> cells, int tableColumn, int markIndex, bool isKatakana) {
    // The click handler outlives this call, so it holds copies: a shared pointer to the template,
    // a Ref to the parent and the cells by value. The level row is held as a bare pointer and must
    // outlive the button.
    std::shared_ptr<Platform::TemplateAsset> dialogTemplate = dialogRef.Shared();
    Platform::Ref<Platform::Node> parent(resultDialogParent);
    const WorkRow* levelRow = &cell->LevelRow();
    ButtonEventExtensionMethods::SetOnClick2(button, [levelRow, dialogTemplate, parent, cells, tableColumn, markIndex, isKatakana] {
        if (!dialogTemplate || !parent) return;
        Platform::Node* node = Platform::Instantiate(dialogTemplate->Get(), parent.Get());
        if (auto* dialog = node->GetComponent<ResultDialog1>()) dialog->Open(*levelRow, cells, tableColumn, markIndex, isKatakana);
    });
}

// Clones the source once per kana and writes line[i] into text i. The loop runs over the clones,
// so Clone must not return more texts than the line has entries.
std::vector<Platform::Text*> ShowLine(Platform::Text* source, const std::vector<std::string>& line, float spacing) {
    std::vector<Platform::Text*> texts = CloneExtensionMethods::Clone(source, static_cast<int>(line.size()), spacing);
    for (size_t i = 0; i < texts.size(); ++i) texts[i]->SetText(line[i]);
    return texts;
}

}  // namespace

Platform::Task<> ResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    const auto result = CastExtensionMethods::To<ChoiceIndexResultData<SetupData1>>(resultData);
    const SetupData1& record = result->SetupData();
    const int chosen = result->ChoiceIndex();
    const std::vector<std::string> line = CharacterLineUtils::GetLineCharacters(record.TableCharacterString(), record.TableColumn(), record.HideIndex());
    // Gives -1 if the asked kana is not in the line; the line is then shown with no red mark.
    const int at = SetupData1::IndexOf(line, record.CorrectCharacter());
    m_characterTexts = ShowLine(m_characterTextSource.Get(), line, m_characterTextLayoutSpacing);
    BindTap(this, this, m_resultDialog, resultDialogParent, record.TableCharacters(), record.TableColumn(), record.HideIndex(), record.IsKatakana());
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *resultData);
    if (at >= 0 && at < static_cast<int>(m_characterTexts.size())) {
        // The line has the asked kana here; the chosen one replaces it. With choices い, あ, う and
        // chosen 2, the text becomes う. at() throws std::out_of_range for an index outside the
        // choices.
        m_characterTexts[static_cast<size_t>(at)]->SetText(record.ChoiceCharacters().at(static_cast<size_t>(chosen)));
        SetColorComponentExtensionMethods::MarkAsRed2(m_characterTexts[static_cast<size_t>(at)]);
    }
    co_return;
}

Platform::Task<> ResultCell2::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    const auto result = CastExtensionMethods::To<ChoiceIndexResultData<SetupData2>>(resultData);
    const SetupData2& record = result->SetupData();
    const int tapped = result->ChoiceIndex();
    const bool isCorrect = ComprehensionTestAnswerResultTypeExtensionMethods::IsCorrect(result->AnswerResultType());
    const std::vector<std::string> line = CharacterLineUtils::GetLineCharacters(record.TableCharacterString(), record.TableColumn(), tapped);
    // Cells are numbered row by row, so dividing by the cells per row gives the tapped cell's
    // place in the line: cell 12 with 5 to a row is at 12 / 5 = 2.
    const size_t at = static_cast<size_t>(tapped / record.TableColumn());
    m_characterTexts = ShowLine(m_characterTextSource.Get(), line, m_characterTextLayoutSpacing);
    // The dialog marks the cell that held the wrong kana, whichever was tapped.
    BindTap(this, this, m_resultDialog, resultDialogParent, record.TableCharacters(), record.TableColumn(), record.CorrectIndex(), record.IsKatakana());
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *resultData);
    if (at < m_characterTexts.size()) {
        // The record's table has the right kana even in the asked cell, so after a right answer
        // the wrong kana is written in to show what the child tapped. After a wrong answer the
        // text already reads as the tapped cell did.
        if (isCorrect) m_characterTexts[at]->SetText(record.IncorrectCharacter());
        SetColorComponentExtensionMethods::MarkAsRed2(m_characterTexts[at]);
    }
    co_return;
}

}  // namespace MyProject::CharacterTable
