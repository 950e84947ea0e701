#pragma once
#include <cstdint>

namespace MyProject {

// How hard the parental gate's question is; saved as its integer.
enum class ParentalGateDialogType : int32_t {
    NONE = 0,
    NORMAL = 1,
    HARD = 2,
};

}  // namespace MyProject
