/*
 * Picks a message and a voice by kind of character, starts the voice, then awaits a dialog opened
 * by the caller's function. The overloads taking a character or a test scene only convert their
 * arguments and end in the one taking a MojiType and an opener. That one holds the open flag,
 * which a local guard clears on the way out.
 */
#include "Work/Scripts/Common/DrawCharacterComponent/PaintWarningDialog.h"

#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintManager.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(PaintWarningDialog, PaintWarningDialog);

namespace {

// The kind of character the warning names, by its text key.
const WorkText& KindOf(MojiType mojiType) {
    static constexpr const char* kKeys[] = {"paint_warning.hiragana", "paint_warning.katakana", "paint_warning.kanji", "paint_warning.number"};
    // The index counts from HIRAGANA, so kKeys has to follow the order of the enum, and the four
    // kinds need consecutive values.
    const int index = static_cast<int>(mojiType) - static_cast<int>(MojiType::HIRAGANA);
    if (index < 0 || index > 3) throw Platform::ArgumentOutOfRangeException("mojiType");
    return WorkTexts::Shipped(kKeys[index]);
}

// The test scene's child dialog as the warning's opener.
PaintWarningDialog::OpenDialogAsync TestSceneDialog(IComprehensionTestWorkScene& workScene) {
    return [scene = &workScene](const std::string& message) { return scene->OpenChildCloseDialogAsync(message); };
}

}  // namespace

std::string PaintWarningDialog::Message(MojiType mojiType) {
    // The sentence is shared by all kinds; the kind's own text goes in under the name "word".
    return WorkRowTitleFormat::Format({WorkTexts::Shipped("paint_warning.message").text, {}}, {{"word", KindOf(mojiType).text, ""}}).text;
}

const std::string& PaintWarningDialog::VoiceFileName(MojiType mojiType) { return KindOf(mojiType).voice; }

MojiType PaintWarningDialog::MojiTypeOf(const std::string& character, bool isKanji) {
    // The flag has to be tested first: a kanji matching neither kana test would otherwise end up
    // as NUMBER.
    if (isKanji) return MojiType::KANJI;
    if (Sorvel::StringHiraganaKatakanaExtensionMethods::IsHiragana(character)) return MojiType::HIRAGANA;
    if (KatakanaUtils::IsKatakana(character)) return MojiType::KATAKANA;
    return MojiType::NUMBER;
}

Platform::Task<bool> PaintWarningDialog::OpenAsync(const std::string& character, bool isKanji, OpenDialogAsync onOpenDialogAsync) {
    return OpenAsync(MojiTypeOf(character, isKanji), std::move(onOpenDialogAsync));
}

Platform::Task<bool> PaintWarningDialog::OpenAsync(MojiType mojiType, IComprehensionTestWorkScene& workScene) {
    return OpenAsync(mojiType, TestSceneDialog(workScene));
}

Platform::Task<bool> PaintWarningDialog::OpenAsync(const std::string& character, IComprehensionTestWorkScene& workScene) {
    return OpenAsync(character, false, TestSceneDialog(workScene));
}

Platform::Task<bool> PaintWarningDialog::OpenAsync(MojiType mojiType, OpenDialogAsync onOpenDialogAsync) {
    auto* manager = m_paintManager.Get();
    // With no manager set, nothing can report a sufficient drawing, so the warning goes ahead.
    if (WorkAgingTest::IsEnable() || (manager && manager->IsDraw())) co_return false;
    // Both texts are looked up before m_isOpen is set, so a kind out of range throws with the flag
    // untouched.
    const std::string message = Message(mojiType);
    const std::string voice = VoiceFileName(mojiType);
    m_isOpen = true;
    VoicePlayer::HandlePtr handle;
    // The screen may go (the child leaves the work) while the voice loads or the dialog is up: the
    // warning then ends cancelled and touches nothing of the dialog.
    const Platform::Ref<PaintWarningDialog> self(this);
    // Closed on every way out, so a failed dialog never leaves the canvas locked.
    struct Close {
        // Holding references lets the guard see the handle that is assigned only after the guard
        // is built. self and handle must stay declared before it, since locals are destroyed in
        // reverse order.
        const Platform::Ref<PaintWarningDialog>& self;
        VoicePlayer::HandlePtr& handle;
        ~Close() {
            if (PaintWarningDialog* dialog = self.Get()) dialog->m_isOpen = false;
            // The handle is still null when PlayAsync throws.
            if (handle) handle->Dispose();
        }
    } close{self, handle};
    handle = co_await VoicePlayer::PlayAsync(this, voice, std::nullopt, true);
    if (!self) throw Platform::OperationCanceledException();
    // An empty opener skips the dialog, and the result is still true.
    if (onOpenDialogAsync) co_await onOpenDialogAsync(message);
    if (!self) throw Platform::OperationCanceledException();
    co_return true;
}

}  // namespace MyProject
