#pragma once
#include "Platform/Core/Exceptions.h"

namespace MyProject {

// A load joined an entry of its path that holds an object of another type.
struct InvalidCastException : Platform::Exception {
    using Platform::Exception::Exception;
};

}  // namespace MyProject
