/*
 * Fills the result cells that show a group of pictures with a reading under it. The choice cell
 * and the writing cell both pass through FillAsync, which copies the picture template, loads the
 * sprites of every group and puts the shown group's sprites on the copies. Only after that load is
 * the tap bound, with the record and the sprites stored in the handler, and the reading text set.
 * A cell that disappears during the load ends its set-up with a cancellation.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberHowToCount/Scripts/ResultCell/NumberHowToCountResultCells.h"
#include <memory>
#include <string>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "ComprehensionTest/Common/ResultCell/ResultDialogTap.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberHowToCount/Scripts/ResultDialog/NumberHowToCountResultDialog1.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberHowToCount/Scripts/SetupData/NumberHowToCountSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"

namespace MyProject::NumberHowToCount {

// Registered under a longer name than the class has, since the class name alone is unique only
// within this namespace.
PLATFORM_REGISTER_COMPONENT(ResultCell5, NumberHowToCountResultCell5);

PLATFORM_REGISTER_COMPONENT(ResultCell, NumberHowToCountResultCell);

namespace {

using SpritePtr = std::shared_ptr<Platform::Sprite>;
using PictureList = std::vector<const HowToCountSpriteMaster*>;

// A vector of derived pointers doesn't convert to a vector of base pointers, so the list is
// rebuilt element by element; order and length stay the same.
std::vector<const ILoadableSprite*> Loadable(const PictureList& pictures) { return std::vector<const ILoadableSprite*>(pictures.begin(), pictures.end()); }

// The copies filled with the shown pictures; the pictures of every group for the dialog.
Platform::Task<std::vector<std::vector<SpritePtr>>> FillAsync(Platform::Component* cell, Platform::UI::Image* source, std::vector<Platform::UI::Image*>& copies,
                                                              std::vector<PictureList> groups, size_t shown) {
    if (!source) throw Platform::NullReferenceException("the counter cell has no picture template");
    // Taken before the load so that the cell can be tested afterwards; the raw pointer alone
    // couldn't tell whether the cell still exists.
    Platform::Ref<Platform::Component> alive(cell);
    // One copy per picture of the shown group, so the fill loop below can use the same index for
    // copies and sprites. An out-of-range group throws here, before anything is copied or loaded.
    copies = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(source, static_cast<int>(groups.at(shown).size()));
    std::vector<std::vector<const ILoadableSprite*>> loadable;
    // All groups are loaded, not just the shown one, because the dialog opens with every group.
    // The group order is kept, so `shown` indexes the sprites as well.
    for (const PictureList& group : groups) loadable.push_back(Loadable(group));
    std::vector<std::vector<SpritePtr>> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::move(loadable), cell);
    // `copies` is a reference to a member of the cell, so this test has to come before any further
    // use of it. Throwing also stops the callers, which go on to use the cell.
    if (!alive) throw Platform::OperationCanceledException();
    for (size_t i = 0; i < copies.size(); ++i) SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(copies[i], sprites.at(shown).at(i));
    co_return sprites;
}

template <class T>
std::shared_ptr<const ChoiceIndexResultData<T>> Cast(const ComprehensionTestResultPtr& resultData) {
    // Refused here so that the callers may dereference the result data without a test of their
    // own.
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    return CastExtensionMethods::To<ChoiceIndexResultData<T>>(resultData);
}

// Cells 1 and 2: `shown` picks the group, `named` the reading under it.
Platform::Task<> SetupChoiceCellAsync(Platform::Component* cell, Platform::UI::Image* source, Platform::Text* text,
                                      const Platform::AssetRef<Platform::TemplateAsset>& dialog, std::vector<Platform::UI::Image*>& copies,
                                      ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent, bool showChosen) {
    const auto data = Cast<SetupData1>(resultData);
    // Copied out of the result, since the tap handler keeps it after this task has ended.
    const SetupData1 record = data->SetupData();
    const int chosen = data->ChoiceIndex();
    // The choice index is used on the readings and on the picture groups, so a result without a
    // valid choice is refused before the cell is touched.
    if (chosen < 0 || static_cast<size_t>(chosen) >= record.m_choicePatternMasters.size()) throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
    // Exactly one of the two follows the child's choice. With the right answer at 0 and a tap on
    // 2, kind 1 shows group 0 with reading 2, and kind 2 shows group 2 with reading 0. After a
    // right answer both cells look alike.
    const size_t shown = static_cast<size_t>(showChosen ? chosen : record.m_correctIndex);
    const size_t named = static_cast<size_t>(showChosen ? record.m_correctIndex : chosen);
    std::vector<std::vector<SpritePtr>> sprites = co_await FillAsync(cell, source, copies, record.m_howToCountSpriteMastersArray, shown);
    // Captured by value: the shared pointers keep the sprites alive for as long as the handler
    // exists, and the dialog can be opened again with the same pictures.
    BindResultDialogTap<ResultDialog1>(cell, dialog, resultDialogParent, [record, sprites](ResultDialog1& d) {
        d.Open(sprites, record.m_choicePatternMasters, record.m_commonLayoutMasters);
    });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(cell, *resultData);
    if (text) text->SetText(record.m_choicePatternMasters.at(named)->Text());
}

}  // namespace

Platform::Task<> ResultCell::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    // Any other kind is refused instead of being treated as kind 1, which the comparison in the
    // call below would otherwise do.
    if (m_kind != 1 && m_kind != 2) throw Platform::ArgumentOutOfRangeException("m_kind");
    co_await SetupChoiceCellAsync(this, m_spriteImageSource.Get(), m_nameText.Get(), m_resultDialog, m_copies, std::move(resultData), resultDialogParent, m_kind == 2);
}

Platform::Task<> ResultCell5::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    const auto data = Cast<SetupData5>(resultData);
    const SetupData5 record = data->SetupData();
    const int chosen = data->ChoiceIndex();
    // Tested before the load, because the reading's text is dereferenced at the end without
    // another test.
    if (!record.m_patternMaster) throw Platform::InvalidOperationException("NumberHowToCountResultCell5: the question has no reading");
    // There is a single group here, so it is passed as a list of one and shown as group 0.
    std::vector<PictureList> groups(1, record.m_howToCountSpriteMasters);
    std::vector<std::vector<SpritePtr>> sprites = co_await FillAsync(this, m_spriteImageSource.Get(), m_copies, std::move(groups), 0);
    // Uses the dialog's single-group form; the dialog shows the complete reading, not the child's
    // writing.
    BindResultDialogTap<ResultDialog1>(this, m_resultDialog, resultDialogParent, [record, sprites](ResultDialog1& d) {
        d.Open(sprites.at(0), record.m_patternMaster, record.m_commonLayoutMaster);
    });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *resultData);
    // Writing recognised as none of the candidates keeps the circle.
    const std::string written = chosen >= 0 && static_cast<size_t>(chosen) < record.m_choiceCharacters.size()
                                    ? ColorTagExtensionMethods::MarkAsRed(record.m_choiceCharacters[static_cast<size_t>(chosen)])
                                    : SentenceLevel5Utils::AquaCircle();
    // Only the character at the hidden position is exchanged, the rest of the reading stays. With
    // candidates 0 to 3, a choice of 1 puts candidate 1 there in red, whether it is right or
    // wrong; a choice of -1 puts the circle there.
    if (Platform::Text* text = m_nameText.Get())
        text->SetText(Sorvel::StringExtensionMethods::ReplaceAt(record.m_patternMaster->Text().c_str(), record.m_hideIndex, written.c_str()));
}

}  // namespace MyProject::NumberHowToCount
