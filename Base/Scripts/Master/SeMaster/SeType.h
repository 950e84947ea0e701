/*
 * Keys for the sound-effect rows; each value except NONE has one.
 */
#pragma once

namespace MyProject {

enum class SeType : int {
    NONE = 0,
    FRUIT_APPEAR = 1,
    IN_CORRECT = 2,
    CORRECT = 3,
    STAR_APPEAR = 4,
    STAR_DISAPPEAR = 5,
    CHEERS = 6,
    POCO = 7,
};

}  // namespace MyProject
