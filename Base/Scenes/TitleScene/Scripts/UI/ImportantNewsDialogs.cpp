/*
 * Runs two dialogs as coroutines of one shape: play the opening animation, wait for the close
 * button, play the closing animation. The first plays a voice and turns Back off while it waits;
 * the second fills in its texts and ties Back to its close button. A missing animation or close
 * button throws before anything is shown.
 */
#include "Base/Scenes/TitleScene/Scripts/UI/ImportantNewsDialogs.h"
#include <memory>
#include <optional>
#include <utility>
#include "Base/Scenes/TitleScene/Scripts/ScopeExit.h"
#include "Base/Scripts/Audio/Audio/Player/OwnedVoice.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/UI/WebView/UrlExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextWhiteSpace.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ImportantNewsBeforeDialog, ImportantNewsBeforeDialog);
PLATFORM_REGISTER_COMPONENT(ImportantNewsDialog, ImportantNewsDialog);

Platform::Task<void> ImportantNewsBeforeDialog::OpenAsync() {
    if (!m_dialogAnimation || !m_closeButton) throw Platform::NullReferenceException();
    // The dialog can be destroyed during a wait, so this reference is checked before the members
    // are used again; a dialog that is gone ends the coroutine as cancelled.
    Platform::Ref<ImportantNewsBeforeDialog> self(this);
    Platform::Task<void> open = m_dialogAnimation->OpenAsync();
    co_await std::move(open);
    if (!self) throw Platform::OperationCanceledException();
    // Lives in the coroutine, so it lasts through the closing animation too.
    OwnedVoice voice;
    voice.Play(this, VOICE_PATH, {}, false);
    // Held until the coroutine ends, by a cancel as well, so Back does not stay off after the
    // dialog.
    ScopeExit enableBackKey(AndroidBackKey::DisableScope());
    Platform::Task<void> clicked = m_closeButton->OnClickAsync();
    co_await std::move(clicked);
    if (!self) throw Platform::OperationCanceledException();
    Platform::Task<void> close = m_dialogAnimation->CloseAsync();
    co_await std::move(close);
}

void ImportantNewsDialog::Open(std::string date, std::string title, std::string description, std::string url) {
    // The arguments are moved into the coroutine, which owns them for as long as it runs, so the
    // caller's strings need not outlive this call.
    OpenAsync(std::move(date), std::move(title), std::move(description), std::move(url)).Forget();
}

Platform::Task<void> ImportantNewsDialog::OpenAsync(std::string date, std::string title, std::string description, std::string url) {
    if (!m_dialogAnimation || !m_closeButton) throw Platform::NullReferenceException();
    Platform::Ref<ImportantNewsDialog> self(this);
    if (auto* text = m_dateText.Get()) text->SetText(date);
    if (auto* text = m_titleText.Get()) text->SetText(title);
    if (auto* text = m_descriptionText.Get()) text->SetText(description);
    // An address of nothing but spaces counts as none.
    const bool hasUrl = !Sorvel::TextWhiteSpace::IsEmptyOrWhiteSpace(url);
    // The button is switched both ways, so a dialog opened again with a link shows it after one
    // without. The click handler keeps its own copy of the url, because the parameter is gone once
    // the coroutine ends.
    if (auto* button = m_openButton.Get()) {
        button->GetNode()->SetActive(hasUrl);
        // The dialog stays open: the link can be opened again.
        button->SetOnClick([url] { UrlExtensionMethods::OpenURL(url); });
    }
    Platform::Task<void> open = m_dialogAnimation->OpenAsync();
    co_await std::move(open);
    if (!self) throw Platform::OperationCanceledException();
    // Added only after the opening animation, and taken away again on every way out from here, the
    // cancelling throw included.
    ScopeExit removeBackKey(AndroidBackKey::Add(this, m_closeButton.Get()));
    Platform::Task<void> clicked = m_closeButton->OnClickAsync();
    co_await std::move(clicked);
    if (!self) throw Platform::OperationCanceledException();
    Platform::Task<void> close = m_dialogAnimation->CloseAsync();
    co_await std::move(close);
}

}  // namespace MyProject
