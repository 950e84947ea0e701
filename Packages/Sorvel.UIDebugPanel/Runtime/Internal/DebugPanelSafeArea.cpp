/*
 * Registers the panel's safe-area component; its behaviour comes from SafeAreaFitter.
 */
#include "Packages/Sorvel.UIDebugPanel/Runtime/Internal/DebugPanelSafeArea.h"
#include "Platform/Core/TypeRegistry.h"

namespace Sorvel::Internal {

PLATFORM_REGISTER_COMPONENT(DebugPanelSafeArea, DebugPanelSafeArea);

}  // namespace Sorvel::Internal
