/*
 * Fills the result cells of answered reading questions with a picture and the word with its
 * readings, and binds a tap that opens the dialog with the right ones. Each SetupAsync reads the
 * chosen answer from the stored result, awaits the sprites, checks that the cell still exists and
 * then calls BindTap and Show. The one-word cell has to write the chosen reading into the word's
 * own readings, while the shared-kanji cell finds its readings ready in the question.
 */
#include "ComprehensionTest/Pattern/1.Moji/KanjiRead/Scripts/ResultCell/KanjiReadResultCells.h"
#include <memory>
#include <utility>
#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "ComprehensionTest/Common/ResultCell/ResultDialogTap.h"
#include "ComprehensionTest/Pattern/1.Moji/KanjiRead/Scripts/ResultDialog/KanjiReadResultDialog1.h"
#include "ComprehensionTest/Pattern/1.Moji/KanjiRead/Scripts/SetupData/KanjiReadSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject::KanjiRead {

// The registered name carries the KanjiRead prefix, which keeps this cell apart from the
// ResultCell1 of KanjiOkurigana.
PLATFORM_REGISTER_COMPONENT(ResultCell1, KanjiReadResultCell1);
PLATFORM_REGISTER_COMPONENT(ResultCell2, KanjiReadResultCell2);

namespace {

using SpritePtr = std::shared_ptr<Platform::Sprite>;

// The three lists run in parallel: entry i of each belongs to the same word, with hideIndexes
// giving the position of its asked kanji. They are copied into the lambda, as the dialog is opened
// only on a later tap.
void BindTap(Platform::Component* cell, const Platform::AssetRef<Platform::TemplateAsset>& resultDialog, Platform::Node* resultDialogParent,
             std::vector<SpritePtr> sprites, std::vector<const KanjiWordMaster*> words, std::vector<int> hideIndexes) {
    BindResultDialogTap<ResultDialog1>(cell, resultDialog, resultDialogParent,
                                       [sprites, words, hideIndexes](ResultDialog1& dialog) { dialog.Open(sprites, words, hideIndexes); });
}

void Show(Platform::Component* cell, const IComprehensionTestWorkPatternResultData& resultData, Platform::UI::Image* image, const SpritePtr& sprite,
          UIKanjiRubyText* text, const std::vector<KanjiRubyData>& rubies, int hideIndex) {
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(cell, resultData);
    if (image) SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(image, sprite);
    if (text) text->Setup(rubies, hideIndex);
}

}  // namespace

Platform::Task<> ResultCell1::SetupAsync(ComprehensionTestResultPtr data, Platform::Node* resultDialogParent) {
    const auto result = CastExtensionMethods::To<ChoiceIndexResultData<SetupData1>>(data);
    const SetupData1& question = result->SetupData();
    // Tested first because the row is dereferenced for its readings and again for its picture.
    if (!question.m_kanjiWordMaster) throw Platform::InvalidOperationException("the result has no word row");
    // The child's reading on the asked kanji, the word's own on the others.
    std::vector<KanjiRubyData> rubies = question.m_kanjiWordMaster->KanjiRubyDatas();
    // rubies is a copy, so the shared word row keeps its right readings for the dialog. With hide
    // index 1 and choice index 2, entry 1 gets choice reading 2 and entry 0 stays as it was; an
    // index out of range throws from at().
    rubies.at(static_cast<size_t>(question.m_hideIndex)).SetRuby(question.m_choiceRubies.at(static_cast<size_t>(result->ChoiceIndex())));
    Platform::Ref<Platform::Component> alive(this);
    SpritePtr sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*question.m_kanjiWordMaster, this);
    if (!alive) throw Platform::OperationCanceledException();
    // The braces make lists of one element, so a hide index of 3 is passed as a list holding 3,
    // not as a list of three entries. The dialog can thus take one word in the same way as
    // several.
    BindTap(this, m_resultDialog, resultDialogParent, {sprite}, {question.m_kanjiWordMaster}, {question.m_hideIndex});
    Show(this, *result, m_spriteImage.Get(), sprite, m_kanjiRubyText.Get(), rubies, question.m_hideIndex);
}

Platform::Task<> ResultCell2::SetupAsync(ComprehensionTestResultPtr data, Platform::Node* resultDialogParent) {
    const auto result = CastExtensionMethods::To<ChoiceIndexResultData<SetupData2>>(data);
    const SetupData2& question = result->SetupData();
    const size_t chosen = static_cast<size_t>(result->ChoiceIndex());
    // Unlike in ResultCell1 no reading is replaced: each choice is a whole word with its own
    // readings, so the chosen entry is already what the button showed.
    const std::vector<KanjiRubyData> rubies = question.m_choiceKanjiRubyDatasArray.at(chosen);
    const int hideIndex = question.m_hideIndexes.at(chosen);
    Platform::Ref<Platform::Component> alive(this);
    // All the words' pictures are loaded although the cell shows one, because the dialog opened by
    // a tap shows every word.
    std::vector<SpritePtr> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(question.m_choiceKanjiWordMasters), this);
    if (!alive) throw Platform::OperationCanceledException();
    BindTap(this, m_resultDialog, resultDialogParent, sprites, question.m_choiceKanjiWordMasters, question.m_hideIndexes);
    // The sprite, the readings and the hide index are all taken at the chosen position, so the
    // loaded sprites must keep the order of the word rows.
    Show(this, *result, m_spriteImage.Get(), sprites.at(chosen), m_kanjiRubyText.Get(), rubies, hideIndex);
}

}  // namespace MyProject::KanjiRead
