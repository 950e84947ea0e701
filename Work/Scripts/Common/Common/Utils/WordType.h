#pragma once
#include <cstdint>
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// The word class of a sentence word. Rows store the member's name and parse it by name.
enum class WordType : int32_t {
    NONE = 0,
    ADJECTIVE = 1,
    VERB = 2,
};
PLATFORM_ENUM_NAMES(WordType, NONE, ADJECTIVE, VERB)

}  // namespace MyProject
