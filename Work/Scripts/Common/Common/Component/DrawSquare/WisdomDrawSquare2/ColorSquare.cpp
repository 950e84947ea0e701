/*
 * Registers ColorSquare with the type registry; its behaviour is inline in the header.
 */
#include "Work/Scripts/Common/Common/Component/DrawSquare/WisdomDrawSquare2/ColorSquare.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WisdomDrawSquare2 {
PLATFORM_REGISTER_COMPONENT(ColorSquare, WisdomDrawSquare2ColorSquare);
}  // namespace MyProject::WisdomDrawSquare2
