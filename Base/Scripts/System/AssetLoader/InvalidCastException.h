#pragma once
#include "Platform/Core/Exceptions.h"

namespace MyProject {

// Raised when a load joins an entry of its path that holds an object of another type.
using InvalidCastException = Platform::InvalidCastException;

}  // namespace MyProject
