#pragma once
#include "Base/Scripts/Master/SeMaster/SeType.h"

namespace MyProject {

// The click sounds a button can make.
enum class ButtonSeType { NONE = 0, OK = 1, CANCEL = 2 };

namespace ButtonSeTypeExtensionMethods {
// NONE -> NONE, OK -> CORRECT, CANCEL -> IN_CORRECT; ArgumentOutOfRangeException ("self") otherwise.
SeType ToSeType(ButtonSeType self);
}  // namespace ButtonSeTypeExtensionMethods

}  // namespace MyProject
