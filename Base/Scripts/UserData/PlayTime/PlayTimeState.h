#pragma once
#include <cstdint>

namespace MyProject {

// The four states of a child's play-time clock.
enum class PlayTimeState : int32_t {
    IDLE = 0,      // no play counted
    STARTING = 1,  // playing; counts from the start of play
    ENDING = 2,    // stopped with time left; the break runs from the stop
    RESTING = 3,   // play time used up; the rest runs from its start
};

}  // namespace MyProject
