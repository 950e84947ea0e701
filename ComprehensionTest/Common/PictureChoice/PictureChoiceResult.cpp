/*
 * Shows a stored picture-choice answer as a result cell and, after a tap, as a dialog of the
 * question's items. The cell reads the answer back through the source on its template, picks a
 * group and a name by its two string settings, and loads the pictures of the whole question in one
 * go. The tap binding keeps copies of the items and their sprites, so the dialog builds itself
 * without loading anything. In both lists the position is the choice index, and that order ties a
 * picture to its name and voice.
 */
#include "ComprehensionTest/Common/PictureChoice/PictureChoiceResult.h"
#include <exception>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/CharTweenJumpButton/CharTweenJumpButtonEventExtensionMethods.h"
#include "ComprehensionTest/Common/PictureChoice/PictureChoiceControllers.h"
#include "ComprehensionTest/Common/ResultCell/ResultDialogTap.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(PictureChoiceResultDialog, PictureChoiceResultDialog);
PLATFORM_REGISTER_COMPONENT(PictureChoiceResultCell, PictureChoiceResultCell);

using PictureChoice::Item;
using SpritePtr = std::shared_ptr<Platform::Sprite>;

// --- dialog ----------------------------------------------------------------------------------------------

void PictureChoiceResultDialog::Open(std::vector<Item> items, std::vector<std::vector<SpritePtr>> spritesArray) {
    // The lists are moved into the coroutine's own by-value parameters, so they stay alive after
    // this call has returned without waiting.
    OpenAsync(std::move(items), std::move(spritesArray)).Forget();
}

Platform::Task<> PictureChoiceResultDialog::OpenAsync(std::vector<Item> items, std::vector<std::vector<SpritePtr>> spritesArray) {
    ResultDialogComponent* shell = m_resultDialogComponent.Get();
    if (!shell) throw Platform::NullReferenceException("PictureChoiceResultDialog has no dialog shell");
    ResultDialogComponentScope scope = shell->Open();
    // The failure is kept in a variable because C++ allows no co_await inside a catch block, and
    // the scope must be awaited on both paths.
    std::exception_ptr failure;
    try {
        Build(items, spritesArray);
    } catch (...) {
        // The child still closes the dialog; the failure follows.
        failure = std::current_exception();
    }
    co_await scope.DisposeAsync();
    if (failure) std::rethrow_exception(failure);
}

void PictureChoiceResultDialog::Build(const std::vector<Item>& items, const std::vector<std::vector<SpritePtr>>& spritesArray) {
    // Item i is paired with picture list i by position below, so a difference in length is refused
    // before anything is cloned.
    if (spritesArray.size() != items.size()) throw Platform::ArgumentException("one picture list per item");
    Platform::UI::Image* source = m_choiceButtonSource.Get();
    if (!source || !m_nameTextSource) throw Platform::NullReferenceException("PictureChoiceResultDialog has no group or name template");
    std::vector<Platform::UI::Image*> groups = CloneExtensionMethods::Clone(source, static_cast<int>(items.size()), m_layoutSpacing);
    m_nameTexts = CloneExtensionMethods::Clone(m_nameTextSource.Get(), static_cast<int>(items.size()), m_layoutSpacing);
    // The name list is replaced by assignment above, but this one grows by push_back, so a second
    // build would otherwise append to the first one's groups.
    m_pictureImages.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        // The image is looked up in the cloned group, not in the template, so each item's picture
        // copies come from its own group. Picture lists of 1 and 3 sprites ask for 1 and 3 copies.
        Platform::Node* picture = groups[i]->GetNode()->Find("Picture");
        auto* image = picture ? picture->GetComponent<Platform::UI::Image>() : nullptr;
        if (!image) throw Platform::NullReferenceException("the dialog's group template has no Picture image");
        // Two columns: up to four pictures stand in a square.
        std::vector<Platform::UI::Image*> images = CloneExtensionMethods::Clone(image, static_cast<int>(spritesArray[i].size()), 2, m_pictureSpacing);
        for (size_t k = 0; k < images.size(); ++k) SetSpriteComponentExtensionMethods::SetSprite2(images[k], spritesArray[i][k]);
        m_pictureImages.push_back(std::move(images));
        CharTweenJumpButtonEventExtensionMethods::SetCharTweenJumpOnClick(groups[i], m_workVoicePlayer.Get(), m_nameTexts[i], items[i].voice, true);
        m_nameTexts[i]->SetText(items[i].cellName);
    }
}

// --- cell ------------------------------------------------------------------------------------------------

Platform::Task<> PictureChoiceResultCell::SetupAsync(ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    // Checked after the await, since the cell can be destroyed while its pictures load.
    Platform::Ref<PictureChoiceResultCell> self(this);
    const PictureChoice::Answered answered = PictureChoice::SourceOf(m_setupDataCreator).Read(resultData);
    const auto& choices = answered.question.choices;
    // Past this check the tapped index is valid for the choices; the right index relies on the
    // at() calls below.
    if (answered.choiceIndex < 0 || static_cast<size_t>(answered.choiceIndex) >= choices.size()) throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
    const size_t tapped = static_cast<size_t>(answered.choiceIndex);
    const size_t right = static_cast<size_t>(answered.question.correctIndex);
    const size_t group = m_shownGroup == "right" ? right : tapped;
    // With choice 0 tapped and choice 2 right, "tappedCaption" names caption 0 (or choice 0 when
    // the question has no captions), "tapped" names choice 0, and any other setting names choice
    // 2. The reference points into the local answer, which lives in the coroutine across the
    // await.
    const Item& named = m_shownName == "tappedCaption" ? answered.question.CaptionAt(tapped) : choices.at(m_shownName == "tapped" ? tapped : right);
    Platform::UI::Image* source = m_spriteImageSource.Get();
    if (!source) throw Platform::NullReferenceException("PictureChoiceResultCell has no picture template");
    m_spriteImages = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(source, choices.at(group).pictures);
    std::vector<std::vector<const ILoadableSprite*>> pictures;
    // The outer index stays the choice index, so sprites[group] below is the shown group while the
    // dialog gets the full set.
    for (const Item& item : choices) pictures.push_back(item.pictures);
    std::vector<std::vector<SpritePtr>> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::move(pictures), this);
    if (!self) throw Platform::OperationCanceledException();
    // Bound after the load because the handler captures the sprites. Both captures are copies, as
    // the locals are gone by the time of a tap.
    BindResultDialogTap<PictureChoiceResultDialog>(this, m_resultDialog, resultDialogParent,
                                                   [choices, sprites](PictureChoiceResultDialog& dialog) { dialog.Open(choices, sprites); });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *resultData);
    for (size_t i = 0; i < m_spriteImages.size(); ++i) SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(m_spriteImages[i], sprites[group].at(i));
    if (Platform::Text* text = m_nameText.Get()) text->SetText(named.cellName);
}

}  // namespace MyProject
