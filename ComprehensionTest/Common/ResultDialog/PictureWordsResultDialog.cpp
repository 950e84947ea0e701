/*
 * Runs a dialog of pictures and words for callers that supply the parts and the entries. RunAsync
 * opens the shell, has Build clone and fill one picture and one word per entry, then waits for the
 * close. The cloned widgets go into a shared record, so the caller can reach them while the dialog
 * is still open.
 */
#include "ComprehensionTest/Common/ResultDialog/PictureWordsResultDialog.h"
#include <exception>
#include <utility>
#include "Base/Scripts/UI/CharTweenJumpButton/CharTweenJumpButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject::PictureWordsResultDialog {

namespace {

void Build(const PictureWordsDialogParts& parts, const std::vector<PictureWordsDialogEntry>& entries, PictureWordsDialogShown& shown) {
    // Thrown inside RunAsync's try, so a missing template still goes through the normal close
    // before the caller sees the error.
    if (!parts.spriteImageSource || !parts.nameTextSource) throw Platform::NullReferenceException("the dialog has no picture or word template");
    const int count = static_cast<int>(entries.size());
    shown.images = CloneExtensionMethods::Clone(parts.spriteImageSource, count, parts.layoutSpacing);
    shown.texts = CloneExtensionMethods::Clone(parts.nameTextSource, count, parts.layoutSpacing);
    for (size_t i = 0; i < entries.size(); ++i) {
        if (parts.fitToAspect)
            SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(shown.images[i], entries[i].sprite);
        else
            SetSpriteComponentExtensionMethods::SetSprite2(shown.images[i], entries[i].sprite);
        SetAlphaComponentExtensionMethods::SetAlpha2(shown.images[i], !entries[i].hasBackground);
        CharTweenJumpButtonEventExtensionMethods::SetCharTweenJumpOnClick(shown.images[i], parts.voicePlayer, shown.texts[i], entries[i].voiceFileName, true);
        shown.texts[i]->SetText(entries[i].word);
    }
}

}  // namespace

// Parts and entries are taken by value and live in the coroutine through the wait. The shown
// record must not be null, because it is dereferenced without a check.
Platform::Task<> RunAsync(PictureWordsDialogParts parts, std::vector<PictureWordsDialogEntry> entries, std::shared_ptr<PictureWordsDialogShown> shown) {
    // Without a shell there is nothing to close, so this is raised before the try.
    if (!parts.shell) throw Platform::NullReferenceException("the dialog has no shell");
    ResultDialogComponentScope scope = parts.shell->Open();
    std::exception_ptr failure;
    try {
        Build(parts, entries, *shown);
    } catch (...) {
        // The child still closes the dialog; the failure follows.
        failure = std::current_exception();
    }
    co_await scope.DisposeAsync();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace MyProject::PictureWordsResultDialog
