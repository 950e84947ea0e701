/*
 * Builds the column by copying one template button per entry, and passes open and visible changes
 * on to DebugOverlay. The build flag picks one of two sets of bodies for the same methods, so
 * callers compile and link either way.
 */
#include "Packages/Sorvel.UIDebugPanel/Runtime/DebugPanel.h"
#include "Config/DebugBuild.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace Sorvel {

PLATFORM_REGISTER_COMPONENT(DebugPanel, DebugPanel);

#ifdef ENABLE_SORVEL_DEBUG_PANEL

bool DebugPanel::IsBuilt() { return true; }
void DebugPanel::SetState(bool isOpen) { DebugOverlay::SetState(isOpen); }
void DebugPanel::SetVisible(bool isVisible) { DebugOverlay::SetVisible(isVisible); }
void DebugPanel::Close() { SetState(false); }

void DebugPanel::Setup(const std::vector<DebugPanelData>& entries) {
    if (!Ready()) return;
    Platform::Node* layout = m_layoutUI.Get();
    Internal::DebugPanelButton* source = m_buttonUI.Get();
    // Leaves before anything is removed, so the old column survives a missing layout or template.
    if (!layout || !source) return;
    // Runs from the last child down, so a child leaving the list cannot shift those still to
    // visit. The template is kept for the next Setup.
    for (int i = layout->ChildCount() - 1; i >= 0; --i) {
        Platform::Node* child = layout->GetChild(i);
        // The destroyed ones leave at the frame's end: out of the layout now.
        if (child == source->GetNode()) continue;
        child->SetActive(false);
        Platform::Destroy(child);
    }
    source->GetNode()->SetActive(true);
    for (const DebugPanelData& entry : entries) Platform::Instantiate(source, layout)->Setup(entry);
    source->GetNode()->SetActive(false);
}

#else

bool DebugPanel::IsBuilt() { return false; }
void DebugPanel::SetState(bool) {}
void DebugPanel::SetVisible(bool) {}
void DebugPanel::Setup(const std::vector<DebugPanelData>&) {}
void DebugPanel::Close() {}

#endif

}  // namespace Sorvel
