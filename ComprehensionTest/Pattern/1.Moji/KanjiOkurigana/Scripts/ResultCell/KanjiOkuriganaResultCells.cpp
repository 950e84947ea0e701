/*
 * Fills the result cell of an answered okurigana question with the picture and the tapped form,
 * and binds a tap that opens the dialog with the question's words. Both SetupAsync specialisations
 * take the same path: ResultOf casts the stored result, the tapped form is read from it, the
 * sprites are awaited, and only then do BindTap and Show touch the cell. The first handles a
 * single word; the second loads the pictures of all the question's words for the dialog and shows
 * the chosen one on the cell.
 */
#include "ComprehensionTest/Pattern/1.Moji/KanjiOkurigana/Scripts/ResultCell/KanjiOkuriganaResultCells.h"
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
#include "ComprehensionTest/Pattern/1.Moji/KanjiOkurigana/Scripts/ResultDialog/KanjiOkuriganaResultDialog1.h"
#include "ComprehensionTest/Pattern/1.Moji/KanjiOkurigana/Scripts/SetupData/KanjiOkuriganaSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject::KanjiOkurigana {

PLATFORM_REGISTER_COMPONENT(ResultCell1, KanjiOkuriganaResultCell1);
PLATFORM_REGISTER_COMPONENT(ResultCell2, KanjiOkuriganaResultCell2);

namespace {

using SpritePtr = std::shared_ptr<Platform::Sprite>;

void BindTap(Platform::Component* cell, const Platform::AssetRef<Platform::TemplateAsset>& resultDialog, Platform::Node* resultDialogParent,
             std::vector<SpritePtr> sprites, std::vector<const KanjiWordMaster*> words) {
    // The lambda captures its own copies of both lists, because a tap can come long after
    // SetupAsync has ended. The words are plain pointers, so the rows themselves must outlive the
    // binding.
    BindResultDialogTap<ResultDialog1>(cell, resultDialog, resultDialogParent, [sprites, words](ResultDialog1& dialog) { dialog.Open(sprites, words); });
}

void Show(Platform::Component* cell, const IComprehensionTestWorkPatternResultData& resultData, Platform::UI::Image* image, const SpritePtr& sprite,
          Platform::Text* nameText, const std::string& tapped) {
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(cell, resultData);
    // The image and the name text are each optional: a cell without one of them still gets its
    // common items and the other part.
    if (image) SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(image, sprite);
    if (nameText) nameText->SetText(tapped);
}

template <class T>
std::shared_ptr<const ChoiceIndexResultData<T>> ResultOf(const ComprehensionTestResultPtr& data) {
    // Tested before the cast, so that missing data is reported as a null argument.
    if (!data) throw Platform::ArgumentNullException("data");
    return CastExtensionMethods::To<ChoiceIndexResultData<T>>(data);
}

}  // namespace

}  // namespace MyProject::KanjiOkurigana

namespace MyProject {

using namespace KanjiOkurigana;

// An explicit specialisation has to stand in a namespace that encloses its template. ResultCell1
// is only an alias inside KanjiOkurigana, so the definition is placed in MyProject.
template <>
Platform::Task<> KanjiOkurigana::ResultCell1::SetupAsync(ComprehensionTestResultPtr data, Platform::Node* resultDialogParent) {
    const auto result = ResultOf<SetupData1>(data);
    const SetupData1& question = result->SetupData();
    // A bad index throws here, before anything is loaded: a negative one such as -1 turns into a
    // huge size_t, which at() rejects as well.
    const std::string tapped = question.m_choiceKanjiWords.at(static_cast<size_t>(result->ChoiceIndex()));
    if (!question.m_kanjiWordMaster) throw Platform::InvalidOperationException("the result has no word row");
    // The cell can be destroyed while the load is pending. This reference is tested after the
    // await, before any member is used again.
    Platform::Ref<Platform::Component> alive(this);
    SpritePtr sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*question.m_kanjiWordMaster, this);
    if (!alive) throw Platform::OperationCanceledException();
    BindTap(this, m_resultDialog, resultDialogParent, {sprite}, {question.m_kanjiWordMaster});
    Show(this, *result, m_spriteImage.Get(), sprite, m_nameText.Get(), tapped);
}

template <>
Platform::Task<> KanjiOkurigana::ResultCell2::SetupAsync(ComprehensionTestResultPtr data, Platform::Node* resultDialogParent) {
    const auto result = ResultOf<SetupData2>(data);
    const SetupData2& question = result->SetupData();
    const size_t chosen = static_cast<size_t>(result->ChoiceIndex());
    const std::string tapped = question.m_choiceKanjiWords.at(chosen);
    Platform::Ref<Platform::Component> alive(this);
    std::vector<SpritePtr> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(question.m_kanjiWordMasters), this);
    if (!alive) throw Platform::OperationCanceledException();
    BindTap(this, m_resultDialog, resultDialogParent, sprites, question.m_kanjiWordMasters);
    // The tapped form and the picture are picked by the same index: with index 2 the cell shows
    // form 2 and sprite 2. This needs the loaded sprites to be in the order of the word rows.
    Show(this, *result, m_spriteImage.Get(), sprites.at(chosen), m_nameText.Get(), tapped);
}

}  // namespace MyProject
