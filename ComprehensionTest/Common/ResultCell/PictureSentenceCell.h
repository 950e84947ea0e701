#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "ComprehensionTest/Common/ResultCell/ResultDialogTap.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Ref.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

// A sentence test's result cell: one of the question's pictures and a sentence, the shared result items, and a
// fresh dialog of all the question's pictures with their rows on every tap.
namespace MyProject::PictureSentenceCell {

// The result as the cell's record; the cast error of a result of another level.
template <class T>
std::shared_ptr<const ChoiceIndexResultData<T>> Cast(const ComprehensionTestResultPtr& resultData) {
    if (!resultData) throw Platform::ArgumentNullException("resultData");
    return CastExtensionMethods::To<ChoiceIndexResultData<T>>(resultData);
}

// The chosen index, refused outside the choices.
inline size_t Chosen(const IChoiceIndexResultData& data, size_t count) {
    const int index = data.ChoiceIndex();
    if (index < 0 || static_cast<size_t>(index) >= count) throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
    return static_cast<size_t>(index);
}

// What the cell shows: which of the rows' pictures, and the sentence.
struct Shown {
    size_t picture = 0;
    std::string sentence;
};

template <class Dialog, class Row>
Platform::Task<> SetupAsync(Platform::Component* cell, ComprehensionTestResultPtr resultData, Platform::Node* resultDialogParent,
                            Platform::Ref<Platform::UI::Image> spriteImage, Platform::Ref<Platform::Text> nameText,
                            Platform::AssetRef<Platform::TemplateAsset> resultDialog, std::vector<const Row*> rows, Shown shown) {
    Platform::Ref<Platform::Component> alive(cell);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(rows), cell);
    if (!alive) throw Platform::OperationCanceledException();
    BindResultDialogTap<Dialog>(cell, resultDialog, resultDialogParent, [sprites, rows](Dialog& dialog) { dialog.Open(sprites, rows); });
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(cell, *resultData);
    if (auto* image = spriteImage.Get()) SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(image, sprites.at(shown.picture));
    if (auto* name = nameText.Get()) name->SetText(shown.sentence);
}

}  // namespace MyProject::PictureSentenceCell
