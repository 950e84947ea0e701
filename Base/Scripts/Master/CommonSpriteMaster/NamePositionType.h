#pragma once

namespace MyProject {

// Where in a name a work looks: the first, the middle or the last character.
enum class NamePositionType : int {
    FIRST = 0,
    CENTER = 1,
    LAST = 2,
};

}  // namespace MyProject
