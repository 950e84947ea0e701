/*
 * Fills the cells that show an answered pile question. Each cell reads its question and the chosen
 * index from the result data, binds a tap that opens the pile dialog, sets up the common cell
 * items, then shows a pile and a number. The cell for choices shares Fill and varies only in how
 * it picks the two, while the written cell does the same steps itself because its question has one
 * pile and its index may match no number.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberBlockCount/Scripts/ResultCell/NumberBlockCountResultCells.h"
#include <string>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "ComprehensionTest/Common/ResultCell/ResultDialogTap.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberBlockCount/Scripts/ResultDialog/NumberBlockCountResultDialog1.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberBlockCount {

PLATFORM_REGISTER_COMPONENT(ResultCell, NumberBlockCountResultCell);
PLATFORM_REGISTER_COMPONENT(ResultCell5, NumberBlockCountResultCell5);

namespace {

// The pile and the number a cell shows, from the chosen index.
struct Shown {
    const Stage* pile;
    int number;
};

// Fill checks the chosen index before it calls pick, so a pick may use that index on the choices
// directly.
template <class Pick>
void Fill(Platform::Component* cell, BlockCount1::UIBlocks* blocks, Platform::Text* nameText, const Platform::AssetRef<Platform::TemplateAsset>& resultDialog,
          const ComprehensionTestResultPtr& resultData, Platform::Node* resultDialogParent, Pick pick) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    const auto data = CastExtensionMethods::To<ChoiceIndexResultData<SetupData1>>(resultData);
    const SetupData1 question = data->SetupData();
    const int c = data->ChoiceIndex();
    // The negative test comes first: cast to size_t, -1 would become a huge number instead of a
    // plain "no choice".
    if (c < 0 || static_cast<size_t>(c) >= question.m_choicePatternMasters.size()) throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
    // The question is captured by copy because a tap comes after Fill has returned and its locals
    // are gone.
    auto open = [question](ResultDialog1& dialog) { dialog.Open(question.m_choicePatternMasters); };
    BindResultDialogTap<ResultDialog1>(cell, resultDialog, resultDialogParent, open);
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(cell, *resultData);
    const Shown shown = pick(question, static_cast<size_t>(c));
    // Both parts are optional: a cell without a pile still shows its number, and the reverse.
    if (blocks) blocks->Setup(*shown.pile);
    if (nameText) nameText->SetText(std::to_string(shown.number));
}

}  // namespace

Platform::Task<> ResultCell::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    if (m_kind < 1 || m_kind > 3) throw Platform::ArgumentOutOfRangeException("m_kind");
    const int kind = m_kind;
    // Say the piles have 3, 4 and 5 blocks, 4 was asked and the child picked 5: kind 1 shows the
    // pile of 4 with "5", kind 2 the pile of 5 with "4", kind 3 the pile of 5 with its pair's
    // count.
    Fill(this, m_blocks.Get(), m_nameText.Get(), m_resultDialog, resultData, resultDialogParent, [kind](const SetupData1& q, size_t c) {
        if (kind == 1) return Shown{q.m_correctPatternMaster, q.m_choicePatternMasters[c]->BlockCount()};
        if (kind == 2) return Shown{q.m_choicePatternMasters[c], q.m_correctPatternMaster->BlockCount()};
        const Stage* pair = q.m_pairPatternMasters.at(c);
        if (!pair) throw Platform::InvalidOperationException("NumberBlockCountResultCell: the chosen pile had no label");
        return Shown{q.m_choicePatternMasters[c], pair->BlockCount()};
    });
    co_return;
}

Platform::Task<> ResultCell5::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    const auto data = CastExtensionMethods::To<ChoiceIndexResultData<SetupData5>>(resultData);
    const SetupData5 question = data->SetupData();
    const Stage* stage = question.m_stage;
    // The dialog takes a list, so the single pile goes in as a list of one.
    auto open = [stage](ResultDialog1& dialog) { dialog.Open(std::vector<const Stage*>{stage}); };
    BindResultDialogTap<ResultDialog1>(this, m_resultDialog, resultDialogParent, open);
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *resultData);
    if (auto* blocks = m_blocks.Get()) blocks->Setup(*stage);
    // Writing that was none of the numbers keeps the label empty.
    const int c = data->ChoiceIndex();
    // With the numbers 1 to 5, index 2 writes "3"; -1 or 5 falls outside the list.
    if (auto* name = m_nameText.Get())
        name->SetText(c >= 0 && static_cast<size_t>(c) < question.m_choiceNumbers.size() ? std::to_string(question.m_choiceNumbers[static_cast<size_t>(c)]) : std::string());
    co_return;
}

}  // namespace MyProject::NumberBlockCount
