#pragma once
#include <cstdint>

namespace MyProject {

// Outcome of a password-reset request.
enum class ResetPasswordResultType : int32_t {
    NONE = 0,
    SUCCESS = 1,
    FAILURE_GENERAL = 2,
    FAILURE_EMAIL_ADDRESS_IS_BADLY_FORMATTED = 3,
    FAILURE_NO_USER_RECORD = 4,
};

}  // namespace MyProject
