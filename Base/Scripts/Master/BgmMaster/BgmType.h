/*
 * Keys for the music rows; NONE marks that no music is chosen.
 */
#pragma once

namespace MyProject {

enum class BgmType : int {
    NONE = 0,
    TITLE_WITH_INTRO = 1,
    TITLE = 2,
    TITLE_REST = 3,
    WORK_1 = 4,
    WORK_2 = 5,
    WORK_3 = 6,
    CLEAR = 7,
};

}  // namespace MyProject
