/*
 * Fills a result cell with the money of one set and the amount of one set, which may be different
 * ones. SetupAsync turns m_kind into a Kind, Pick chooses the two sets from the stored question
 * and the chosen index, and Fill binds the dialog tap, copies the picture template once per piece
 * and writes the amount. Everything comes from the result data, so the cell shows the question as
 * it was asked.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinAmount/Scripts/ResultCell/NumberMoneyCoinAmountResultCells.h"
#include <memory>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "ComprehensionTest/Common/ResultCell/ResultDialogTap.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinAmount/Scripts/Common/NumberMoneyCoinAmountChoiceButton.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinAmount/Scripts/ResultDialog/NumberMoneyCoinAmountResultDialog1.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject::NumberMoneyCoinAmount {


PLATFORM_REGISTER_COMPONENT(ResultCell, NumberMoneyCoinAmountResultCell);

namespace {

// Which set's money and which set's amount a cell shows, from the chosen index c.
struct Shown {
    const SetRow* money = nullptr;
    const SetRow* amount = nullptr;
};

enum class Kind { shown, tapped, button };

// With sets A, B, C, right answer B and tapped index 2: shown gives the money of B with the amount
// of C, tapped gives the money of C with the amount of B, and button gives the money of C with the
// pair at index 2. After a right answer, shown and tapped give the same set twice.
Shown Pick(Kind kind, const SetupData1& question, int choiceIndex) {
    // The negative test comes first, since -1 cast to size_t would be a huge number. Past this
    // guard the plain [c] accesses below are within range.
    if (choiceIndex < 0 || static_cast<size_t>(choiceIndex) >= question.m_choicePatternMasters.size())
        throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
    const auto c = static_cast<size_t>(choiceIndex);
    switch (kind) {
        case Kind::shown: return {question.m_correctPatternMaster, question.m_choicePatternMasters[c]};
        case Kind::tapped: return {question.m_choicePatternMasters[c], question.m_correctPatternMaster};
        // The pairs are a separate list whose length the guard above does not cover, hence at().
        case Kind::button: return {question.m_choicePatternMasters[c], question.m_pairPatternMasters.at(c)};
    }
    throw Platform::ArgumentOutOfRangeException("kind");
}

void Fill(Platform::Component* cell, Kind kind, Platform::UI::Image* source, Platform::Text* text, const MoneySpriteSetting& setting,
          const Platform::AssetRef<Platform::TemplateAsset>& resultDialog, std::vector<Platform::UI::Image*>& copies, const ComprehensionTestResultPtr& resultData,
          Platform::Node* resultDialogParent) {
    // The result, the chosen index and the picture template are checked before the tap is bound or
    // a picture copied.
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    const auto data = CastExtensionMethods::To<ChoiceIndexResultData<SetupData1>>(resultData);
    const SetupData1 question = data->SetupData();
    const Shown shown = Pick(kind, question, data->ChoiceIndex());
    if (!source) throw Platform::NullReferenceException("the money cell has no picture template");
    // The question is captured by value because the dialog opens on a later tap, when the locals
    // of this call are gone.
    auto open = [question](ResultDialog1& dialog) { dialog.Open(question.m_choicePatternMasters, question.m_commonLayoutMasters); };
    BindResultDialogTap<ResultDialog1>(cell, resultDialog, resultDialogParent, open);
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(cell, *resultData);
    const auto sprites = SpritesOf(setting, MoneyMasterTable::FindByValues(shown.money->Values()));
    copies = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(source, static_cast<int>(sprites.size()));
    for (size_t i = 0; i < copies.size(); ++i) SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(copies[i], sprites[i]);
    // The amount text is optional; a cell without one shows only the money.
    if (text) text->SetText(shown.amount->TotalValueWithYen());
}

}  // namespace

Platform::Task<> ResultCell::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    // This range check lets the conditional below treat whatever is neither 1 nor 2 as the button
    // kind.
    if (m_kind < 1 || m_kind > 3) throw Platform::ArgumentOutOfRangeException("m_kind");
    const Kind kind = m_kind == 1 ? Kind::shown : m_kind == 2 ? Kind::tapped : Kind::button;
    Fill(this, kind, m_spriteImageSource.Get(), m_nameText.Get(), m_moneySpriteSetting, m_resultDialog, m_copies, resultData, resultDialogParent);
    co_return;
}

}  // namespace MyProject::NumberMoneyCoinAmount
