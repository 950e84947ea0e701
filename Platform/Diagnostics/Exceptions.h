#pragma once
#include <stdexcept>
#include <string>

namespace Platform {

// The failure kinds the system raises; each carries a readable message.
struct Exception : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct OperationCanceledException : Exception {
    OperationCanceledException() : Exception("The operation was canceled.") {}
    using Exception::Exception;
};
struct InvalidOperationException : Exception { using Exception::Exception; };
struct ArgumentException : Exception { using Exception::Exception; };
struct ArgumentNullException : ArgumentException {
    explicit ArgumentNullException(const std::string& param) : ArgumentException("Value cannot be null. (Parameter '" + param + "')") {}
};
struct ArgumentOutOfRangeException : ArgumentException { using ArgumentException::ArgumentException; };
struct IndexOutOfRangeException : Exception {
    IndexOutOfRangeException() : Exception("Index was outside the bounds of the array.") {}
    using Exception::Exception;
};
struct NullReferenceException : Exception {
    NullReferenceException() : Exception("Object reference not set to an instance of an object.") {}
    using Exception::Exception;
};
struct OverflowException : Exception { using Exception::Exception; };
struct FormatException : Exception { using Exception::Exception; };
struct KeyNotFoundException : Exception { using Exception::Exception; };
// Data that exists but cannot be decoded (damaged gzip, bundle, side file or material); the message names the source.
struct InvalidDataException : Exception { using Exception::Exception; };
// An object handed to code that cannot use it as the type it needs (a record made by another store).
struct InvalidCastException : Exception { using Exception::Exception; };
// A member of a contract that an implementation does not provide.
struct NotImplementedException : Exception {
    NotImplementedException() : Exception("The method or operation is not implemented.") {}
    using Exception::Exception;
};

}  // namespace Platform
