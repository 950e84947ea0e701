/*
 * Fills the result cells of the choice and written levels from a stored answer. Each SetupAsync
 * casts the result to its record type, decides which picture and which text to show, and passes
 * them to FillAsync, the shared path. That loads the pictures, connects the tap that opens
 * ResultDialog1, and fills the cell. The choice cells refuse an answer index outside the choices,
 * while the written cell accepts one and shows a circle.
 */
#include "ComprehensionTest/Pattern/1.Moji/WordOnomatopoeia/Scripts/ResultCell/WordOnomatopoeiaResultCells.h"
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "ComprehensionTest/Pattern/1.Moji/WordOnomatopoeia/Scripts/ResultDialog/WordOnomatopoeiaResultDialog1.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"

namespace MyProject::WordOnomatopoeia {

// The registered name differs from the class name, so the class can be renamed in code without
// changing the string.
PLATFORM_REGISTER_COMPONENT(ResultCell1, WordOnomatopoeiaResultCell1);
PLATFORM_REGISTER_COMPONENT(ResultCell2, WordOnomatopoeiaResultCell2);
PLATFORM_REGISTER_COMPONENT(ResultCell4, WordOnomatopoeiaResultCell4);
PLATFORM_REGISTER_COMPONENT(ResultCell5, WordOnomatopoeiaResultCell5);

namespace {

using SpritePtr = std::shared_ptr<Platform::Sprite>;

// Rejects a null result before the cast. The returned shared pointer must be held for as long as
// the record inside it is read.
template <class T>
std::shared_ptr<const ChoiceIndexResultData<T>> Cast(const ComprehensionTestResultPtr& resultData) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    return CastExtensionMethods::To<ChoiceIndexResultData<T>>(resultData);
}

// Gathers a cell's references before the first suspension, so FillAsync does not go back to the
// cell's members after loading. The dialog template is held by shared pointer because the tap
// handler needs it long after.
struct Fields {
    Platform::Ref<Platform::UI::Image> image;
    Platform::Ref<Platform::Text> name;
    std::shared_ptr<Platform::TemplateAsset> dialog;
};

// rows: the pictures loaded and opened in the dialog; shown: the index of the one on the cell.
Platform::Task<> FillAsync(Platform::Component* cell, Fields fields, ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent,
                           std::vector<const WordRow*> rows, size_t shown, std::string text) {
    // Checked before loading, since the same index later selects from the loaded sprites, which
    // are expected in row order.
    if (shown >= rows.size()) throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
    Platform::Ref<Platform::Component> alive(cell);
    std::vector<SpritePtr> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(rows), cell);
    // The cell can be destroyed while the sprites load. Without this test the steps below would
    // work on a dead component through the raw pointer.
    if (!alive) throw Platform::OperationCanceledException();
    Platform::Ref<Platform::Node> parent(resultDialogParent);
    // The handler outlives this coroutine, so it captures copies of the sprites and rows and a
    // reference to the parent that can be tested at tap time. It passes the whole list, not just
    // the picture on the cell.
    ButtonEventExtensionMethods::SetOnClick2(cell, [dialogTemplate = fields.dialog, parent, sprites, rows] {
        // A cell without a dialog template, or one whose parent has gone, ignores the tap.
        if (!dialogTemplate || !parent) return;
        Platform::Node* node = Platform::Instantiate(dialogTemplate->Get(), parent.Get());
        if (auto* dialog = node->GetComponent<ResultDialog1>()) dialog->Open(sprites, rows);
    });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(cell, *resultData);
    // Image and text are each optional: a cell with an unset reference skips that part.
    if (auto* image = fields.image.Get()) SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(image, sprites[shown]);
    if (auto* name = fields.name.Get()) name->SetText(text);
}

// Converts a stored answer index to a position. The negative test comes first because -1 cast to
// size_t would become a huge number. With two choices, 0 and 1 pass while -1 and 2 throw.
size_t Chosen(int index, size_t count) {
    if (index < 0 || static_cast<size_t>(index) >= count) throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
    return static_cast<size_t>(index);
}

}  // namespace

// Picture from the right index, text from the chosen one. With choices A, B, right 0 and chosen 1,
// the cell shows A's picture with B's word.
Platform::Task<> ResultCell1::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    // A named record: a braced temporary in the awaited call is destroyed twice by the compiler.
    Fields fields{m_spriteImage, m_nameText, m_resultDialog.Shared()};
    // Keeps the result alive for the record reference below, even after resultData is moved into
    // the call.
    const auto data = Cast<SetupData1>(resultData);
    const SetupData1& record = data->SetupData();
    const size_t chosen = Chosen(data->ChoiceIndex(), record.m_choicePatternMasters.size());
    co_await FillAsync(this, fields, std::move(resultData), resultDialogParent, record.m_choicePatternMasters,
                       static_cast<size_t>(record.m_correctIndex), record.m_choicePatternMasters[chosen]->Onomatopoeia());
}

// The reverse of ResultCell1: with choices A, B, right 0 and chosen 1, it shows B's picture with
// A's word.
Platform::Task<> ResultCell2::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    // A named record: a braced temporary in the awaited call is destroyed twice by the compiler.
    Fields fields{m_spriteImage, m_nameText, m_resultDialog.Shared()};
    const auto data = Cast<SetupData1>(resultData);
    const SetupData1& record = data->SetupData();
    const size_t chosen = Chosen(data->ChoiceIndex(), record.m_choicePatternMasters.size());
    co_await FillAsync(this, fields, std::move(resultData), resultDialogParent, record.m_choicePatternMasters,
                       chosen, record.m_correctPatternMaster->Onomatopoeia());
}

Platform::Task<> ResultCell4::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    // A named record: a braced temporary in the awaited call is destroyed twice by the compiler.
    Fields fields{m_spriteImage, m_nameText, m_resultDialog.Shared()};
    const auto data = Cast<SetupData1>(resultData);
    const SetupData1& record = data->SetupData();
    const size_t chosen = Chosen(data->ChoiceIndex(), record.m_choicePatternMasters.size());
    // The index was checked against the choices only, so at() guards the pair list, which must be
    // equally long. With choices A, B and pairs A, C, choosing 1 shows B's picture with C's word.
    co_await FillAsync(this, fields, std::move(resultData), resultDialogParent, record.m_choicePatternMasters,
                       chosen, record.m_pairPatternMasters.at(chosen)->Onomatopoeia());
}

Platform::Task<> ResultCell5::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    Fields fields{m_spriteImage, m_nameText, m_resultDialog.Shared()};
    const auto data = Cast<SetupData5>(resultData);
    const SetupData5& record = data->SetupData();
    // Not passed through Chosen: an index outside the characters is a valid outcome here, not an
    // error.
    const int chosen = data->ChoiceIndex();
    // The recognised kana in red in its place; writing recognised as neither keeps the ○.
    const bool recognised = chosen >= 0 && static_cast<size_t>(chosen) < record.m_choiceCharacters.size();
    // For わんわん with index 2 and characters わ, れ: chosen 1 gives わんれん with a red れ, and chosen -1
    // gives わん○ん.
    const std::string shown = Sorvel::StringExtensionMethods::ReplaceAt(
        record.m_patternMaster->Onomatopoeia(), record.m_hideIndex,
        recognised ? ColorTagExtensionMethods::MarkAsRed(record.m_choiceCharacters[static_cast<size_t>(chosen)]) : SentenceLevel5Utils::AquaCircle());
    // A single row, so the shown index is 0 and the dialog opens with one picture.
    std::vector<const WordRow*> rows{record.m_patternMaster};
    co_await FillAsync(this, fields, std::move(resultData), resultDialogParent, std::move(rows), 0, shown);
}

}  // namespace MyProject::WordOnomatopoeia
