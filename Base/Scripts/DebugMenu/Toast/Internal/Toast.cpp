/*
 * Shows one message at a time by setting a canvas group's alpha. Open cancels the message in
 * progress and starts ShowAsync, which hides, sets the text, resizes, shows, waits and hides
 * again.
 */
#include "Base/Scripts/DebugMenu/Toast/Internal/Toast.h"
#include <utility>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/GetCancellationTokenOnDestroyIfNotNullExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskNextFrameExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/Waits.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(Toast, Toast);

void Toast::Initialize() {
    if (m_isInitialize) return;
    SetShown(false);
    m_isInitialize = true;
}

bool Toast::IsShown() const {
    const Platform::CanvasGroup* group = m_canvasGroup.Get();
    return group && group->alpha() > 0;
}

std::string Toast::Text() const { return m_text ? m_text->text() : std::string(); }

void Toast::SetShown(bool isShown) {
    if (Platform::CanvasGroup* group = m_canvasGroup.Get()) group->SetAlpha(isShown ? 1.0f : 0.0f);
}

void Toast::Open(const std::string& text) {
    // Covers an Open that comes before Awake: with the flag set here, a late Awake cannot hide the
    // message.
    Initialize();
    if (m_cancellationTokenSource) m_cancellationTokenSource->Cancel();
    m_cancellationTokenSource = Platform::CancellationTokenSource::CreateLinkedTokenSource(
        std::vector<Platform::CancellationToken>{Sorvel::GetCancellationTokenOnDestroyIfNotNullExtensionMethods::GetCancellationTokenOnDestroyIfNotNull(this)});
    ShowAsync(text, m_cancellationTokenSource->Token()).Forget();
}

// The text is taken by value because the coroutine outlives the caller's reference.
Platform::Task<> Toast::ShowAsync(std::string text, Platform::CancellationToken cancellationToken) {
    SetShown(false);
    if (m_text) m_text->SetText(text);
    // A frame for the label to lay the new text out.
    co_await Sorvel::TaskNextFrameExtensionMethods::NextFrame(this, cancellationToken);
    // Sized while still hidden, so no jump is seen. A 200 wide text with padding 40 gives 240.
    if (m_base && m_text) m_base->SetSizeDelta({m_text->preferredWidth() + m_paddingX, m_text->preferredHeight() + m_paddingY});
    SetShown(true);
    // A newer message cancels this wait and does its own hiding.
    co_await Platform::DelaySeconds(m_duration, true, Platform::PlayerLoopTiming::Update, cancellationToken);
    SetShown(false);
}

}  // namespace MyProject
