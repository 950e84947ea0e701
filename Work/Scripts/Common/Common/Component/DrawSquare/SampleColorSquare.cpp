/*
 * Registers both sample squares under separate names, since the two classes differ only by their
 * namespace.
 */
#include "Work/Scripts/Common/Common/Component/DrawSquare/SampleColorSquare.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {
PLATFORM_REGISTER_COMPONENT(WisdomDrawSquare1::SampleColorSquare, WisdomDrawSquare1SampleColorSquare);
PLATFORM_REGISTER_COMPONENT(WisdomDrawSquare2::SampleColorSquare, WisdomDrawSquare2SampleColorSquare);
}  // namespace MyProject
