/*
 * Opens the debug menu under a given node, in builds that have the menu flag, and reuses a menu
 * already there.
 */
#include "Base/Scripts/DebugMenu/DebugMenuLoader.h"
#include "Base/Scripts/DebugMenu/DebugMenu.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Resources/Resources.h"

namespace MyProject {

#ifdef ENABLE_SORVEL_DEBUG_MENU
void DebugMenuLoader::Load(Platform::Node* node) {
    if (!node) return;
    // Menu and panel have separate nodes, and both must be active for the panel to show.
    if (DebugMenu* menu = node->GetComponentInChildren<DebugMenu>(true)) {
        menu->GetNode()->SetActive(true);
        if (menu->Panel()) menu->Panel()->GetNode()->SetActive(true);
        return;
    }
    Platform::Instantiate(*Platform::Resources::Templates()->GetTemplate(TEMPLATE_PATH), node);
}
#endif

}  // namespace MyProject
