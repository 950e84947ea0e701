/*
 * Shows the login method picture in a dialog and keeps OpenAsync running until it is closed. The
 * fade, the close button and the Back key lead to one shared completion, after which the hide
 * animation runs and the picture is released. The loader is a member so that OnDestroy can release
 * it too.
 */
#include "Base/Scenes/Parent/ParentalScene/Scripts/UI/LoginMethodDialog.h"
#include <utility>
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Const/AppIdUtils.h"
#include "Base/Scripts/UI/CloseDialog/DialogTextIdExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(LoginMethodDialog, LoginMethodDialog);

Platform::EngineLocal<bool> LoginMethodDialog::IsAndroid(AppIdUtils::IsAndroid());

Platform::Task<void> LoginMethodDialog::OpenAsync() {
    if (!m_dialogAnimation || !m_dialogFade || !m_closeButton || !m_image || !m_androidButton) throw Platform::NullReferenceException();
    Platform::Ref<LoginMethodDialog> self(this);
    m_dialogAnimation->Open();
    // Kept so that this entry can be removed at the end of the method.
    std::shared_ptr<Sorvel::IDisposable> backKey = AndroidBackKey::Add(this, m_closeButton.Get());
    ImageSpriteLoad::Start(this, m_image.Get(), m_loader, [] { return std::string(PICTURE_PATH); });
    Platform::TaskCompletionSource<bool> closed;
    // The Try form lets several taps arrive: the first completes the wait and later ones change
    // nothing.
    auto close = [closed]() mutable { closed.TrySetResult(true); };
    m_dialogFade->SetOnClick(close);
    m_closeButton->SetOnClick(close);
    m_androidButton->GetNode()->SetActive(IsAndroid.Get());
    m_androidButton->SetOnClick([self] {
        // Over this dialog, which stays open under the message.
        if (auto* dialog = self.Get())
            TextIdExtensionMethods::OpenCloseDialogAsync(Sorvel::TextId("PARENTAL.LOGIN_METHOD_DIALOG_ANDROID_MESSAGE"), dialog->m_dialogParent.Get())
                .Forget();
    });
    // Without this, destroying the dialog while it is open would leave the wait below pending for
    // good.
    GetNode()->DestroyToken().Register([closed]() mutable { closed.TrySetCanceled(); });
    co_await closed.GetTask();
    if (self) {
        // The Back-key entry is held until the dialog is hidden; only then is the hub's own entry the newest.
        Platform::Task<void> hide = m_dialogAnimation->CloseAsync();
        co_await std::move(hide);
    }
    if (self) {
        // Cleared before the release, so the image does not go on showing a sprite whose loader
        // has let it go.
        m_image->SetSprite(nullptr);
        ImageSpriteLoad::Release(m_loader);
    }
    if (backKey) backKey->Dispose();
}

// Covers a dialog destroyed before OpenAsync reached its own release.
void LoginMethodDialog::OnDestroy() { ImageSpriteLoad::Release(m_loader); }

}  // namespace MyProject
