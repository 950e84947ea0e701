/*
 * Registers SelectionKeeper with the type registry; it adds no behaviour.
 */
#include "Platform/UI/SelectionKeeper.h"
#include "Platform/Core/TypeRegistry.h"

namespace Platform {

PLATFORM_REGISTER_COMPONENT(SelectionKeeper, SelectionKeeper);

}  // namespace Platform
