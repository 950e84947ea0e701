#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/Components/DebugOverlay.h"
#include "Packages/Sorvel.UIDebugPanel/Runtime/DebugPanelData.h"
#include "Packages/Sorvel.UIDebugPanel/Runtime/Internal/DebugPanelButton.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace Sorvel {

// A developer overlay: a column of labelled buttons, one per entry. What changes it exists only in
// builds with the flag DISABLE_CONDITION_STRING names; elsewhere those calls are empty, its buttons and
// its wake-up do nothing, and nothing fills it.
class DebugPanel final : public DebugOverlay<DebugPanel> {
public:
    static constexpr const char* DISABLE_CONDITION_STRING = "ENABLE_SORVEL_DEBUG_PANEL";

    // Whether this build has that flag. The operations below are defined in the one source built
    // both ways, so that this header reads no flag and any source may hold a panel.
    static bool IsBuilt();
    void SetState(bool isOpen);
    void SetVisible(bool isVisible);
    // The column holds one button per entry, in order, and nothing else.
    void Setup(const std::vector<DebugPanelData>& entries);
    void Setup() {}
    // Folded away, as a screen does before an effect plays over it.
    void Close();

private:
    Platform::Ref<Platform::Node> m_layoutUI;
    Platform::Ref<Internal::DebugPanelButton> m_buttonUI;
    Platform::Ref<Platform::Node> m_root;

public:
    PLATFORM_FIELDS(DebugPanel, m_closeBaseUI, m_openBaseUI, m_closeButtonUI, m_openButtonUI, m_layoutUI, m_buttonUI, m_canvasGroup, m_root,
                    m_safePanelArea)
};

}  // namespace Sorvel
