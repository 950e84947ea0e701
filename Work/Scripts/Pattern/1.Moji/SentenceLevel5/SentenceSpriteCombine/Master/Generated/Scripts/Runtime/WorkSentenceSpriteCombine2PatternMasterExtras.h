/*
 * Gathers b and c into a1, and d to h into b1, keeping that order.
 */
#pragma once
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteCombine/Master/Generated/Scripts/Runtime/WorkSentenceSpriteCombine2PatternMaster.h"

namespace MyProject {

inline void WorkSentenceSpriteCombine2PatternMaster::Import() {
    a1 = {b, c};
    b1 = {d, e, f, g, h};
}

}  // namespace MyProject
