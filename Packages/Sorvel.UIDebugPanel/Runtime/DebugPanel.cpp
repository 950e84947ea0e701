#include "Packages/Sorvel.UIDebugPanel/Runtime/DebugPanel.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace Sorvel {

PLATFORM_REGISTER_COMPONENT(DebugPanel, DebugPanel);

#ifdef ENABLE_SORVEL_DEBUG_PANEL

void DebugPanel::Setup(const std::vector<DebugPanelData>& entries) {
    if (!Ready()) return;
    Platform::Node* layout = m_layoutUI.Get();
    Internal::DebugPanelButton* source = m_buttonUI.Get();
    if (!layout || !source) return;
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

#endif

}  // namespace Sorvel
