#include "Base/Scripts/System/LayoutRule/SafeAreaPanelRule.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SafeAreaPanelRule, SafeAreaPanelRule);

void SafeAreaPanelRule::Apply() {
    auto* panel = GetNode()->GetComponent<SafeAreaPanel>();
    if (!panel) throw Platform::NullReferenceException("SafeAreaPanelRule needs a SafeAreaPanel on " + GetNode()->Name());
    panel->SetControlEdges(CONTROL_EDGES);
    panel->SetMinimumMargin(MINIMUM_MARGIN());
    // An enabled panel has already laid itself out with its authored settings.
    if (panel->IsActiveAndEnabled()) panel->Apply(true);
}

}  // namespace MyProject
