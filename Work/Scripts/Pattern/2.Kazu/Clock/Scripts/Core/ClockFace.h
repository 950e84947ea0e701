#pragma once
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// The clocks a choice screen shows; its template names them, with the source clock of that face.
enum class ClockFace { Analog, Digital };
PLATFORM_ENUM_NAMES(ClockFace, Analog, Digital)

}  // namespace MyProject
