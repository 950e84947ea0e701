#pragma once
#include <string>
#include "Platform/Core/Exceptions.h"

namespace MyProject {

// Carries a logged error to the crash reporter: the message, a line break and the stack trace.
class ErrorHandlingManagerException final : public Platform::Exception {
public:
    ErrorHandlingManagerException(const std::string& condition, const std::string& stackTrace)
        : Platform::Exception(condition + "\n" + stackTrace) {}
};

}  // namespace MyProject
