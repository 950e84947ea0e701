/*
 * Shows the beaten and the winning hand in a result dialog and waits for it to close. Open starts
 * the task and returns; OpenAsync opens the shell, fills the pictures and names and then awaits
 * the scope's disposal. An error during filling is held back until that is done.
 */
#include "ComprehensionTest/Pattern/3.Chie/JankenSelect/Scripts/ResultDialog/JankenSelectResultDialog2.h"
#include <exception>
#include <utility>
#include "Base/Master/ChieMaster/Master/Generated/Scripts/Runtime/JankenTypeMaster.h"
#include "Base/Scripts/UI/Setter/SetFlipComponent.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(JankenSelectResultDialog2, JankenSelectResultDialog2);

// Callers get no task to await, so it is let go with Forget. The sprites are moved into the
// coroutine, which then holds its own share of them.
void JankenSelectResultDialog2::Open(SpritePtr loseSprite, SpritePtr winSprite, const JankenTypeMaster* lose, const JankenTypeMaster* win, bool isLeftHanded) {
    OpenAsync(std::move(loseSprite), std::move(winSprite), lose, win, isLeftHanded).Forget();
}

Platform::Task<> JankenSelectResultDialog2::OpenAsync(SpritePtr loseSprite, SpritePtr winSprite, const JankenTypeMaster* lose, const JankenTypeMaster* win,
                                                     bool isLeftHanded) {
    ResultDialogComponent* shell = m_resultDialogComponent.Get();
    // Thrown before the shell is opened, so nothing needs closing on this path.
    if (!shell) throw Platform::NullReferenceException("JankenSelectResultDialog2 has no dialog shell");
    ResultDialogComponentScope scope = shell->Open();
    std::exception_ptr failure;
    try {
        // These checks belong inside the try: the shell is already open, and an exception leaving
        // here directly would skip the awaited disposal.
        if (!lose || !win) throw Platform::ArgumentNullException("the dialog's hands");
        if (!m_losePicture || !m_winPicture || !m_loseName || !m_winName) throw Platform::NullReferenceException("JankenSelectResultDialog2 lacks a picture or name");
        SetSpriteComponentExtensionMethods::SetSprite2(m_losePicture.Get(), loseSprite);
        SetSpriteComponentExtensionMethods::SetSprite2(m_winPicture.Get(), winSprite);
        SetFlipComponentExtensionMethods::SetFlipX2(m_losePicture.Get(), isLeftHanded);
        SetFlipComponentExtensionMethods::SetFlipX2(m_winPicture.Get(), isLeftHanded);
        m_loseName->SetText(lose->Name());
        m_winName->SetText(win->Name());
    } catch (...) {
        // The child still closes the dialog; the failure follows.
        failure = std::current_exception();
    }
    // C++ allows no co_await inside a catch handler, so the error is stored there and rethrown
    // after this wait.
    co_await scope.DisposeAsync();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace MyProject
