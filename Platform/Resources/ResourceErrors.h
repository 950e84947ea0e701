#pragma once
#include "Platform/Core/Exceptions.h"

namespace Platform {

// Data that exists but cannot be decoded (damaged gzip, bundle or side file); the message names the source.
struct InvalidDataException : Exception {
    using Exception::Exception;
};

// A bundle file that is not a well-formed bundle; the message names the file and what is wrong.
struct AssetBundleException : InvalidDataException {
    using InvalidDataException::InvalidDataException;
};

// A resource or asset path that could reach outside its root ("..", absolute, backslashes).
struct UnsafeResourcePathException : ArgumentException {
    using ArgumentException::ArgumentException;
};

}  // namespace Platform
