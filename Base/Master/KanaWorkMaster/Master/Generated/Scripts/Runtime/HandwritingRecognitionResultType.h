#pragma once

namespace MyProject {

// How a handwritten character was judged.
enum class HandwritingRecognitionResultType : int {
    NONE = 0,
    SUCCESS = 1,
    ERROR_ORDER = 2,
    ERROR_MIRROR = 3,
    ERROR_MATCHING = 4,
};

}  // namespace MyProject
