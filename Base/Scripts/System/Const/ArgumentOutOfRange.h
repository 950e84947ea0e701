#pragma once
#include <string>
#include "Platform/Core/Exceptions.h"

namespace MyProject {

// The out-of-range failure that names the parameter and carries the value.
inline Platform::ArgumentOutOfRangeException ArgumentOutOfRange(const std::string& paramName, long long actualValue) {
    return Platform::ArgumentOutOfRangeException("Specified argument was out of the range of valid values. (Parameter '" +
                                                 paramName + "')\nActual value was " + std::to_string(actualValue) + ".");
}

}  // namespace MyProject
