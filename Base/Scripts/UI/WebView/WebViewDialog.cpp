/*
 * Opens a document in the browser and keeps a dialog over the screen until it is closed, or shows
 * an app page's text in the dialog itself. OpenAsync and ShowPage both set the notes and the page
 * through ShowNote first, then run StandAsync, which plays the opening, waits for a close and
 * plays the closing. If the node is destroyed during that wait, the wait is cancelled and the
 * closing is not played.
 */
#include "Base/Scripts/UI/WebView/WebViewDialog.h"
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/UI/OfflineDialog/OfflineDialog.h"
#include "Base/Scripts/UI/WebView/AppPageText.h"
#include "Base/Scripts/UI/WebView/UrlExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Device/UrlOpener.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/LayoutRebuilder.h"
#include "Platform/UI/ScrollRect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WebViewDialog, WebViewDialog);

namespace {

// The page's text, when the app page is installed and can be read.
std::optional<std::string> ReadAppPage(const std::string& page) {
    const auto file = Platform::UrlOpener::AppPageFile(page);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    std::stringstream html;
    html << in.rdbuf();
    // A file that did not open has failbit set without eofbit and gives no text. An empty file
    // does open, and gives an empty text that still counts as a page.
    if (!in && !in.eof()) return std::nullopt;
    return AppPageText::ToRichText(html.str());
}

}  // namespace

Platform::Text* WebViewDialog::PageText() const { return m_pageText ? m_pageText->GetComponent<Platform::Text>() : nullptr; }

void WebViewDialog::ShowNote(bool opened, const std::optional<std::string>& pageText) {
    if (auto* note = m_openedNote.Get()) note->SetActive(opened);
    if (auto* note = m_failedNote.Get()) note->SetActive(!opened);
    auto* view = m_pageView.Get();
    if (!view) return;
    view->SetActive(pageText.has_value());
    if (!pageText) return;
    if (auto* text = PageText()) text->SetText(*pageText);
    // A page opens at its top.
    if (auto* scroll = view->GetComponent<Platform::ScrollRect>()) {
        // The scroll position is a share of the content's height, so the layout must be rebuilt
        // for the new text before 1 (the top) is set.
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(scroll->content());
        scroll->StopMovement();
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
}

// url is taken by value because it is still read after the first await, when a caller's own string
// may be gone.
Platform::Task<void> WebViewDialog::OpenAsync(std::string url) {
    if (!m_dialogAnimation || !m_dialogFade || !m_closeButton) throw Platform::NullReferenceException();
    Platform::Ref<WebViewDialog> self(this);
    // The offline message goes under the screen's dialog parent: the dialog's own node is hidden now.
    Platform::Component* parent = m_dialogParent.Get();
    if (!parent && GetNode()->Parent()) parent = GetNode()->Parent()->GetComponentInParent<DialogParent>(true);
    if (!parent) throw Platform::NullReferenceException();
    Platform::Task<bool> offlineCheck = OfflineDialog::OpenIfOfflineAsync(parent);
    const bool isOffline = co_await offlineCheck;
    // The dialog may have been destroyed during the await; from here on its members are used, so
    // self is tested first.
    if (isOffline || !self) co_return;
    const bool isAppPage = Platform::UrlOpener::IsAppPage(url);
    if (!isAppPage && !UrlExtensionMethods::IsWebUrl(url)) co_return;
    const bool opened = UrlExtensionMethods::OpenURL(url);
    ShowNote(opened, opened || !isAppPage ? std::nullopt : ReadAppPage(url));
    co_await StandAsync();
}

bool WebViewDialog::ShowPage(const std::string& page) {
    if (!m_dialogAnimation || !m_dialogFade || !m_closeButton) throw Platform::NullReferenceException();
    std::optional<std::string> text = ReadAppPage(page);
    // Read before anything changes, so a page without text leaves the dialog as it was.
    if (!text) return false;
    ShowNote(false, text);
    StandAsync().Forget();
    return true;
}

Platform::Task<void> WebViewDialog::StandAsync() {
    Platform::Ref<WebViewDialog> self(this);
    struct BackKeyScope {
        std::shared_ptr<Sorvel::IDisposable> handle;
        // Runs on each way out of the coroutine, also when an await throws, so the back key's
        // entry does not outlast the dialog's stand.
        ~BackKeyScope() { handle->Dispose(); }
    } backKey{AndroidBackKey::Add(this, m_closeButton.Get())};
    co_await m_dialogAnimation->OpenAsync();
    if (!self) throw Platform::OperationCanceledException();

    Platform::TaskCompletionSource<void> closed;
    auto close = [closed]() mutable { closed.TrySetResult(); };
    m_dialogFade->SetOnClick(close);
    m_closeButton->SetOnClick(close);
    // The callbacks' copies of closed share one result: the first to set it wins, and a second tap
    // does nothing. Cancelling makes the co_await below throw, so CloseAsync is not reached on a
    // destroyed dialog.
    GetNode()->DestroyToken().Register([closed]() mutable { closed.TrySetCanceled(); });
    co_await closed.GetTask();
    co_await m_dialogAnimation->CloseAsync();
}

}  // namespace MyProject
