#include "Base/Scripts/UI/WebView/WebViewDialog.h"
#include <memory>
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/UI/OfflineDialog/OfflineDialog.h"
#include "Base/Scripts/UI/WebView/UrlExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WebViewDialog, WebViewDialog);

Platform::Task<void> WebViewDialog::OpenAsync(std::string url) {
    if (!m_dialogAnimation || !m_dialogFade || !m_closeButton) throw Platform::NullReferenceException();
    Platform::Ref<WebViewDialog> self(this);
    // The offline message goes under the screen's dialog parent: the dialog's own node is hidden now.
    Platform::Component* parent = m_dialogParent.Get();
    if (!parent && GetNode()->Parent()) parent = GetNode()->Parent()->GetComponentInParent<DialogParent>(true);
    if (!parent) throw Platform::NullReferenceException();
    Platform::Task<bool> offlineCheck = OfflineDialog::OpenIfOfflineAsync(parent);
    const bool isOffline = co_await offlineCheck;
    if (isOffline || !self) co_return;
    if (!UrlExtensionMethods::OpenURL(url)) co_return;

    struct BackKeyScope {
        std::shared_ptr<Sorvel::IDisposable> handle;
        ~BackKeyScope() { handle->Dispose(); }
    } backKey{AndroidBackKey::Add(this, m_closeButton.Get())};
    co_await m_dialogAnimation->OpenAsync();
    if (!self) throw Platform::OperationCanceledException();

    Platform::TaskCompletionSource<void> closed;
    auto close = [closed]() mutable { closed.TrySetResult(); };
    m_dialogFade->SetOnClick(close);
    m_closeButton->SetOnClick(close);
    GetNode()->DestroyToken().Register([closed]() mutable { closed.TrySetCanceled(); });
    co_await closed.GetTask();
    co_await m_dialogAnimation->CloseAsync();
}

}  // namespace MyProject
