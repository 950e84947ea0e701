/*
 * Fills one cell of the results from a stored answer: a picture of money, a name, and a tap that
 * opens a dialog with the choices. SetupAsync checks the cell's kind and passes Fill a function
 * that picks the money and the name. Fill does the rest, which is the same for the three kinds,
 * and leaves out the picture or the name if the cell has no place for it.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinName/Scripts/ResultCell/NumberMoneyCoinNameResultCells.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "ComprehensionTest/Common/ResultCell/ResultDialogTap.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinName/Scripts/ResultDialog/NumberMoneyCoinNameResultDialog1.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinName/Scripts/SetupData/NumberMoneyCoinNameSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UIExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberMoneyCoinName {


PLATFORM_REGISTER_COMPONENT(ResultCell, NumberMoneyCoinNameResultCell);

namespace {

// The money and the name a cell shows, from the question and the chosen index.
struct Shown {
    const MoneyMaster* money;
    const MoneyMaster* name;
};

template <class Pick>
void Fill(Platform::Component* cell, Platform::UI::Image* image, Platform::Text* nameText, const MoneySpriteSetting& sprites,
          const Platform::AssetRef<Platform::TemplateAsset>& resultDialog, const ComprehensionTestResultPtr& resultData, Platform::Node* resultDialogParent,
          Pick pick) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    const auto data = CastExtensionMethods::To<ChoiceIndexResultData<SetupData1>>(resultData);
    const SetupData1 question = data->SetupData();
    const int c = data->ChoiceIndex();
    // Checked before the tap is bound, and pick relies on it: it indexes the choices with c
    // unchecked.
    if (c < 0 || static_cast<size_t>(c) >= question.m_choicePatternMasters.size()) throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
    // The tap comes after question is gone, so the closure keeps its own copy of the list.
    auto open = [choices = question.m_choicePatternMasters](ResultDialog1& dialog) { dialog.Open(choices); };
    BindResultDialogTap<ResultDialog1>(cell, resultDialog, resultDialogParent, open);
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(cell, *resultData);
    const Shown shown = pick(question, static_cast<size_t>(c));
    if (image) Sorvel::UIExtensionMethods::SetSpriteAndFitWidthByHeight(image, sprites.SharedSprite(shown.money->GetMoneyType()));
    if (nameText) nameText->SetText(shown.name->NameHalf());
}

}  // namespace

Platform::Task<> ResultCell::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    // Refused here, since the picking function below treats whatever is not 1 or 2 as 3.
    if (m_kind < 1 || m_kind > 3) throw Platform::ArgumentOutOfRangeException("m_kind");
    const int kind = m_kind;
    Fill(this, m_spriteImage.Get(), m_nameText.Get(), m_moneySpriteSetting, m_resultDialog, resultData, resultDialogParent, [kind](const SetupData1& q, size_t c) {
        // With choices A, B, C, the answer A and a tap on B, kind 1 shows money A with name B,
        // kind 2 money B with name A, and kind 3 money B with the name of B's pair. After a right
        // answer kinds 1 and 2 show the same.
        if (kind == 1) return Shown{q.m_correctPatternMaster, q.m_choicePatternMasters[c]};
        if (kind == 2) return Shown{q.m_choicePatternMasters[c], q.m_correctPatternMaster};
        return Shown{q.m_choicePatternMasters[c], q.m_pairPatternMasters.at(c)};
    });
    co_return;
}

}  // namespace MyProject::NumberMoneyCoinName
