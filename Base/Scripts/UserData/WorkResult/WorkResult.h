#pragma once
#include <cstdint>

namespace MyProject {

// Outcome of one run of a work, from its number of misses.
enum class WorkResult : int32_t {
    Cancel = -1,
    AllCorrect = 0,
    FewMistakes = 1,
    ManyMistakes = 2,
    Failure = 3,
};

namespace WorkResultExtensionMethods {
// Whether the run completes its mission or stage.
constexpr bool IsComplete(WorkResult result) { return result != WorkResult::Cancel && result != WorkResult::Failure; }
}  // namespace WorkResultExtensionMethods

}  // namespace MyProject
