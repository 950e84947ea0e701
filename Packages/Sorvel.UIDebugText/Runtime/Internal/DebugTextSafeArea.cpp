/*
 * Registers DebugTextSafeArea with the type registry; its behaviour comes from SafeAreaFitter.
 */
#include "Packages/Sorvel.UIDebugText/Runtime/Internal/DebugTextSafeArea.h"
#include "Platform/Core/TypeRegistry.h"

namespace Sorvel::Internal {

PLATFORM_REGISTER_COMPONENT(DebugTextSafeArea, DebugTextSafeArea);

}  // namespace Sorvel::Internal
