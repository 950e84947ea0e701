#pragma once
#include "Platform/Diagnostics/Exceptions.h"

namespace Platform {

// A bundle file that is not a well-formed bundle; the message names the file and what is wrong.
struct AssetBundleException : InvalidDataException {
    using InvalidDataException::InvalidDataException;
};

// A resource or asset path that could reach outside its root ("..", absolute, backslashes).
struct UnsafeResourcePathException : ArgumentException {
    using ArgumentException::ArgumentException;
};

}  // namespace Platform
