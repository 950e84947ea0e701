/*
 * Keys for the common-voice rows; each value except NONE has one.
 */
#pragma once

namespace MyProject {

enum class VoiceType : int {
    NONE = 0,
    YATTANE = 1,
    SAME = 2,
    DIFFERENT = 3,
    YES = 4,
    NO = 5,
};

}  // namespace MyProject
