#pragma once
#include <cstdint>

namespace MyProject {

// The answers of the setup's age question; the number is what the age event reports.
enum class AgeQuestionType : int32_t {
    NONE = 0,
    AGE_0_1 = 1,
    AGE_2 = 2,
    AGE_3 = 3,
    AGE_4 = 4,
    AGE_5 = 5,
    AGE_6 = 6,
    AGE_7_OVER = 7,
    UNANSWERED = 8,
};

}  // namespace MyProject
