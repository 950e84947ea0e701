#pragma once
#include <optional>
#include <string>
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/Dialog/DialogParent.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace MyProject {

// A document shown to a parent over the current screen. The page opens in the system browser while
// the dialog stands over the screen until it is closed; when no browser could open it, the dialog
// says so and shows the text of the app's own page itself.
class WebViewDialog final : public Sorvel::CacheableBehaviour {
public:
    // Ends when the dialog has closed; offline, or for an address that is neither http, https nor an
    // app page, it shows the offline message (offline) or nothing and ends.
    Platform::Task<void> OpenAsync(std::string url);
    void Open(std::string url) { OpenAsync(std::move(url)).Forget(); }
    // Shows an app page's own text inside the dialog, for a screen whose browser could not open it; false
    // (and nothing shown) when the page is not installed or cannot be read.
    bool ShowPage(const std::string& page);

    MyProject::CloseButton* Close() const { return m_closeButton.Get(); }
    Platform::RectTransform* PageRect() const { return m_rectTransform.Get(); }
    // The note of the last opening: the page is in the browser, or it could not be opened.
    Platform::Node* OpenedNote() const { return m_openedNote.Get(); }
    Platform::Node* FailedNote() const { return m_failedNote.Get(); }
    // The page's own text, shown when the browser could not open an app page.
    Platform::Node* PageView() const { return m_pageView.Get(); }
    Platform::Text* PageText() const;

private:
    void ShowNote(bool opened, const std::optional<std::string>& pageText);
    // Stands over the screen until it is closed.
    Platform::Task<void> StandAsync();

    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<DialogFade> m_dialogFade;
    Platform::Ref<MyProject::CloseButton> m_closeButton;
    Platform::Ref<Platform::RectTransform> m_rectTransform;
    Platform::Ref<DialogParent> m_dialogParent;
    Platform::Ref<Platform::Node> m_openedNote;
    Platform::Ref<Platform::Node> m_failedNote;
    // A scroll view; its text node holds the page.
    Platform::Ref<Platform::Node> m_pageView;
    Platform::Ref<Platform::Node> m_pageText;
    PLATFORM_FIELDS(WebViewDialog, m_dialogAnimation, m_dialogFade, m_closeButton, m_rectTransform, m_dialogParent, m_openedNote, m_failedNote,
                    m_pageView, m_pageText)
};

}  // namespace MyProject
