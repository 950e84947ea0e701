/*
 * Shows the text a getter produces and fits a background to it. Refresh passes one string to the
 * root's visibility and then to the label, and starts a resize that finishes a frame later. The
 * three-argument Setup stores the getter and its timing and refreshes at once; Update then repeats
 * Refresh on a timer. Without the build flag Setup, Update and the state calls are empty, while
 * the text and size helpers are still compiled.
 */
#include "Packages/Sorvel.UIDebugText/Runtime/DebugText.h"
#include "Config/DebugBuild.h"
#include <algorithm>
#include <cctype>
#include <utility>
#include <glm/geometric.hpp>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskNextFrameExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/LayoutRebuilder.h"

namespace Sorvel {

PLATFORM_REGISTER_COMPONENT(DebugText, DebugText);

namespace {

// ASCII white space and the ideographic space.
bool IsBlank(const std::string& text) {
    std::string_view rest = text;
    while (!rest.empty()) {
        // The cast matters: isspace is undefined for negative values, which UTF-8 bytes are where
        // char is signed.
        if (std::isspace(static_cast<unsigned char>(rest.front()))) {
            rest.remove_prefix(1);
        } else if (rest.starts_with("\u3000")) {
            // The ideographic space takes three bytes in UTF-8. A space, one of these and a
            // newline shrink from 5 bytes to 4, 1 and 0, which is blank, as is an empty text.
            rest.remove_prefix(3);
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string DebugText::GetText() const { return m_getText ? m_getText() : std::string(); }

void DebugText::UpdateRoot(const std::string& text) {
    if (Platform::Node* root = m_root.Get()) root->SetActive(!IsBlank(text));
}

void DebugText::UpdateText(const std::string& text) {
    if (!Ready() || !IsOpen()) return;
    m_currentText = text;
    Platform::Text* label = m_textUI.Get();
    // Compared first, so an unchanged text does not set the label again.
    if (label && label->text() != text) label->SetText(text);
}

void DebugText::UpdateSize() {
    if (Ready()) ResizeAsync().Forget();
}

// A frame later the label has laid the text out.
Platform::Task<> DebugText::ResizeAsync() {
    co_await TaskNextFrameExtensionMethods::NextFrame(this);
    // Checked again because the overlay may have been closed during the wait.
    if (!IsOpen()) co_return;
    Platform::RectTransform* label = m_textRectUI.Get();
    Platform::RectTransform* base = m_textBaseUI.Get();
    if (!label || !base) co_return;
    // The label's fitter may not have run since the text changed (no frame drawn yet).
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(label);
    const glm::vec2 size = label->rect().size();
    const glm::vec2 change = size - m_currentTextSize;
    // Compares squared lengths, so changes under about 0.00001 are ignored. From 100 by 20 to 100
    // by 44 the square is 576, and with an offset of 8 by 8 the background becomes 108 by 52.
    if (glm::dot(change, change) < 9.99999944e-11f) co_return;
    base->SetSizeDelta(size + m_sizeOffset);
    // Kept without the offset, since the next comparison is against the bare label size.
    m_currentTextSize = size;
}

void DebugText::Refresh() {
    // Asked for once, so the root and the label work from the same text.
    const std::string text = GetText();
    UpdateRoot(text);
    UpdateText(text);
    UpdateSize();
}

#ifdef ENABLE_SORVEL_DEBUG_TEXT

bool DebugText::IsBuilt() { return true; }
void DebugText::SetState(bool isOpen) { DebugOverlay::SetState(isOpen); }
void DebugText::SetVisible(bool isVisible) { DebugOverlay::SetVisible(isVisible); }

void DebugText::Setup(std::function<std::string()> getText, float interval, bool isNeedUpdate) {
    if (!Ready()) return;
    m_getText = std::move(getText);
    m_interval = interval;
    m_isNeedUpdate = isNeedUpdate;
    // The refresh below shows the text now, so the next one is a full interval away.
    m_timer = 0;
    Refresh();
}

void DebugText::Setup(std::function<std::string()>) { Ready(); }
void DebugText::Setup(std::function<std::string()>, float) { Ready(); }
void DebugText::SetupEveryFrame(std::function<std::string()>) { Ready(); }

// Kept settings now used: while open, a text that needs it is asked for again every interval.
void DebugText::Update() {
    // No time is added while closed; the count goes on from where it stood after reopening.
    if (!m_isNeedUpdate || !IsOpen() || !m_isInitialize) return;
    m_timer += Platform::Time::unscaledDeltaTime();
    // With an interval of 0.5 and frames of 0.2 the third frame refreshes, at 0.6, and the count
    // restarts from 0. An interval of 0 refreshes every frame.
    if (m_timer < m_interval) return;
    m_timer = 0;
    Refresh();
}

#else

bool DebugText::IsBuilt() { return false; }
void DebugText::SetState(bool) {}
void DebugText::SetVisible(bool) {}
void DebugText::Setup(std::function<std::string()>, float, bool) {}
void DebugText::Setup(std::function<std::string()>) {}
void DebugText::Setup(std::function<std::string()>, float) {}
void DebugText::SetupEveryFrame(std::function<std::string()>) {}
void DebugText::Update() {}

#endif

}  // namespace Sorvel
