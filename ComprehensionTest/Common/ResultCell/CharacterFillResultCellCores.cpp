/*
 * Fills a result cell of a kana question with one picture and a name, and binds a tap that opens a
 * dialog of the question's pictures. Readers registered through Add turn a stored result into a
 * common view, and the core cell takes the first view offered, then continues with the one-picture
 * or the many-picture setup. Both setups load first, check that the cell still exists, and then
 * bind the tap and show the result. A reader has to be added before the first result it should
 * read is set up.
 */
#include "ComprehensionTest/Common/ResultCell/CharacterFillResultCellCores.h"
#include <algorithm>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "ComprehensionTest/Common/ResultDialog/CharacterFillResultDialog1.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharacterFillResultCellCore, CharacterFillResultCellCore);

namespace {

using SpritePtr = std::shared_ptr<Platform::Sprite>;

// A fresh dialog under the parent on every tap.
void BindTap(Platform::Component* cell, const CharacterFillResultCellFields& fields, Platform::Node* resultDialogParent, std::vector<SpritePtr> sprites,
             std::vector<const CommonSpriteMaster*> rows, std::vector<int> hideIndexes, bool isKatakana) {
    // The handler outlives the fields reference, so what it needs is copied out here: a shared
    // pointer that keeps the template alive, and a Ref to the parent that can be tested at the
    // time of the tap. The rows are captured as plain pointers and must live as long as the cell
    // can be tapped.
    std::shared_ptr<Platform::TemplateAsset> dialogTemplate = fields.m_resultDialog.Shared();
    Platform::Ref<Platform::Node> parent(resultDialogParent);
    ButtonEventExtensionMethods::SetOnClick2(cell, [dialogTemplate, parent, sprites, rows, hideIndexes, isKatakana] {
        if (!dialogTemplate || !parent) return;
        Platform::Node* node = Platform::Instantiate(dialogTemplate->Get(), parent.Get());
        if (auto* dialog = node->GetComponent<CharacterFillResultDialog1>()) dialog->Open(sprites, rows, hideIndexes, isKatakana);
    });
}

// The last step of both setups. The picture and the name are each skipped when the template has no
// component for them.
void Show(Platform::Component* cell, const CharacterFillResultCellFields& fields, const IComprehensionTestWorkPatternResultData& resultData,
          const SpritePtr& sprite, const std::string& emphasisName) {
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(cell, resultData);
    if (auto* image = fields.m_spriteImage.Get()) SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(image, sprite);
    if (auto* name = fields.m_nameText.Get()) name->SetText(emphasisName);
}

// A static inside a function is built on first use, so readers can be added from static
// initialisers of other source files, whatever order those run in.
std::vector<KanaCellViews::Reader>& Readers() {
    static std::vector<KanaCellViews::Reader> readers;
    return readers;
}

}  // namespace

// The constant result lets a call initialise a variable at namespace scope, which performs the
// registration as a side effect.
bool KanaCellViews::Add(Reader reader) {
    Readers().push_back(reader);
    return true;
}

// Readers are asked in the order they were added, and an empty optional means the result is not
// theirs. If the first returns nothing and the second a view, a third is not asked.
KanaCellView KanaCellViews::Of(const ComprehensionTestResultPtr& result) {
    if (!result) throw Platform::ArgumentNullException("result");
    for (Reader reader : Readers())
        if (std::optional<KanaCellView> view = reader(result)) return std::move(*view);
    throw Platform::InvalidOperationException("a kana result cell given a result no kana family reads");
}

Platform::Task<> CharacterFillResultCellCore::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    KanaCellView view = KanaCellViews::Of(resultData);
    // Pictures and hidden indexes are parallel lists: 3 pictures with 2 indexes are refused, and
    // so is a view with no pictures.
    if (!view.shown || view.pictures.empty() || view.pictures.size() != view.hideIndexes.size())
        throw Platform::InvalidOperationException("a kana cell view without its pictures and their hidden indexes");
    if (view.pictures.size() == 1) {
        co_await SetupAsync(std::move(resultData), resultDialogParent, std::move(view.name), *view.shown, view.hideIndexes.front(), view.isKatakana);
        // The result and the name have been moved from in this branch, so it must not run on into
        // the call below.
        co_return;
    }
    co_await SetupAsync(std::move(resultData), resultDialogParent, std::move(view.name), *view.shown, std::move(view.pictures), std::move(view.hideIndexes),
                        view.isKatakana);
}

// The fields come by value because the coroutine uses them after it has been suspended. The sprite
// row comes by reference and its address goes into the tap handler, so it must outlive both the
// load and the cell's taps.
Platform::Task<> CharacterFillResultCell::SetupOneAsync(Platform::Component* cell, CharacterFillResultCellFields fields, ComprehensionTestResultPtr resultData,
                                                        Platform::Node* resultDialogParent, std::string emphasisName,
                                                        const CommonSpriteMaster& commonSpriteMaster, int hideIndex, bool isKatakana) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    Platform::Ref<Platform::Component> alive(cell);
    SpritePtr sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(commonSpriteMaster, cell);
    if (!alive) throw Platform::OperationCanceledException();
    // One-element lists give the dialog the same form of input as the many-picture setup.
    BindTap(cell, fields, resultDialogParent, {sprite}, {&commonSpriteMaster}, {hideIndex}, isKatakana);
    Show(cell, fields, *resultData, sprite, emphasisName);
}

Platform::Task<> CharacterFillResultCell::SetupManyAsync(Platform::Component* cell, CharacterFillResultCellFields fields, ComprehensionTestResultPtr resultData,
                                                         Platform::Node* resultDialogParent, std::string emphasisName,
                                                         const CommonSpriteMaster& commonSpriteMaster, std::vector<const CommonSpriteMaster*> commonSpriteMasters,
                                                         std::vector<int> hideIndexes, bool isKatakana) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    // The shown row is found by address, so an equal copy of it does not match. The search
    // precedes the load, and a wrong row fails before any sprite is requested.
    const auto it = std::find(commonSpriteMasters.begin(), commonSpriteMasters.end(), &commonSpriteMaster);
    if (it == commonSpriteMasters.end()) throw Platform::ArgumentException("the shown picture is not among the choices");
    Platform::Ref<Platform::Component> alive(cell);
    std::vector<SpritePtr> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(commonSpriteMasters), cell);
    if (!alive) throw Platform::OperationCanceledException();
    // The sprites follow the order of the rows, so the position found before the load still
    // applies: a match on the third row gives index 2 and sprites.at(2). The iterator is still
    // valid because the list was not changed during the await.
    const SpritePtr shown = sprites.at(static_cast<size_t>(it - commonSpriteMasters.begin()));
    // The dialog receives the sprites of the whole list, while the cell itself shows the single
    // one picked above.
    BindTap(cell, fields, resultDialogParent, sprites, commonSpriteMasters, hideIndexes, isKatakana);
    Show(cell, fields, *resultData, shown, emphasisName);
}

}  // namespace MyProject
