#pragma once
#include "Platform/Core/Exceptions.h"

namespace MyProject {

// A record or count handed back to a player that did not make it.
struct InvalidCastException : Platform::Exception {
    using Platform::Exception::Exception;
};

// A member of a contract that this implementation does not provide.
struct NotImplementedException : Platform::Exception {
    NotImplementedException() : Platform::Exception("The method or operation is not implemented.") {}
    using Platform::Exception::Exception;
};

}  // namespace MyProject
