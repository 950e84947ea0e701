/*
 * Fills a result cell from the stored result of one question. ResultCell::SetupAsync turns m_kind
 * into a pick function; FillAsync uses it to choose the picture, the number of copies and the
 * number in the text, then loads the sprites and wires the tap that opens the dialog. What the tap
 * needs is captured by value, so it reads neither the cell nor the result again.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberSelect/Scripts/ResultCell/NumberSelectResultCells.h"
#include <memory>
#include <string>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberSelect/Scripts/ResultDialog/NumberSelectResultDialog1.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberSelect/Scripts/SetupData/NumberSelectSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject::NumberSelect {


PLATFORM_REGISTER_COMPONENT(ResultCell, NumberSelectResultCell);

namespace {

// What a cell shows of the question: which picture, how many copies, which
// number.
struct Shown {
    // Index into the loaded sprites, which follow the order of the question's
    // m_commonSpriteMasters.
    size_t picture = 0;
    int copies = 0;
    int number = 0;
};

// pick maps the question and the tapped index to a Shown. It is called after the range check, so
// it may index the choice numbers directly.
template <class Pick>
Platform::Task<> FillAsync(Platform::Component* cell, Platform::UI::Image* source, Platform::Text* text,
                           std::shared_ptr<Platform::TemplateAsset> dialogTemplate, std::vector<Platform::UI::Image*>& copies,
                           ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent, Pick pick) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    const auto data = CastExtensionMethods::To<ChoiceIndexResultData<SetupData1>>(resultData);
    const SetupData1 record = data->SetupData();
    const int chosen = data->ChoiceIndex();
    if (chosen < 0 || static_cast<size_t>(chosen) >= record.m_choiceNumbers.size()) throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
    if (!source) throw Platform::NullReferenceException("the number cell has no picture template");
    const Shown shown = pick(record, static_cast<size_t>(chosen));
    // Taken before the wait: cell, text and copies are plain pointers or references into the
    // cell's world and may dangle once the cell is destroyed.
    Platform::Ref<Platform::Component> alive(cell);
    copies = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(source, shown.copies);
    std::vector<const ILoadableSprite*> loadable(record.m_commonSpriteMasters.begin(), record.m_commonSpriteMasters.end());
    // The whole list is loaded, not just the shown picture, because the dialog displays every
    // group.
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::move(loadable), cell);
    if (!alive) throw Platform::OperationCanceledException();
    Platform::Ref<Platform::Node> parent(resultDialogParent);
    // The shared pointers keep the template and the sprites alive for later taps. The parent is
    // held by Ref, so a tap after its destruction does nothing.
    ButtonEventExtensionMethods::SetOnClick2(cell, [dialogTemplate, parent, record, sprites] {
        if (!dialogTemplate || !parent) return;
        Platform::Node* node = Platform::Instantiate(dialogTemplate->Get(), parent.Get());
        if (auto* dialog = node->GetComponent<ResultDialog1>()) dialog->Open(record.m_choiceNumbers, sprites, record.m_commonLayoutMasters);
    });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(cell, *resultData);
    for (auto* copy : copies) SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(copy, sprites.at(shown.picture));
    if (text) text->SetText(std::to_string(shown.number));
}

}  // namespace

Platform::Task<> ResultCell::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    // Checked first, because pick treats whatever is neither 1 nor 2 as kind 3.
    if (m_kind < 1 || m_kind > 3) throw Platform::ArgumentOutOfRangeException("m_kind");
    const int kind = m_kind;
    // Example: choices 3, 4, 5 with labels 2, 4, 6, correct number 4, tapped index 2. Kind 1 gives
    // 4 copies of picture 0 and the number 5; kind 2 gives 5 copies of picture 2 and the number 4;
    // kind 3 gives the same 5 copies and the number 6.
    const auto pick = [kind](const SetupData1& q, size_t c) {
        if (kind == 1) return Shown{0, q.m_correctNumber, q.m_choiceNumbers[c]};
        if (kind == 2) return Shown{c, q.m_choiceNumbers[c], q.m_correctNumber};
        return Shown{c, q.m_choiceNumbers[c], q.m_pairNumbers.at(c)};
    };
    co_await FillAsync(this, m_spriteImageSource.Get(), m_nameText.Get(), m_resultDialog.Shared(), m_copies, std::move(resultData), resultDialogParent, pick);
}

}  // namespace MyProject::NumberSelect
