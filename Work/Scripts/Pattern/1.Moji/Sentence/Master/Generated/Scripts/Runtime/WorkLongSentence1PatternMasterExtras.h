/*
 * Gathers six single fields of a pattern row into two lists of three.
 */
#pragma once
#include "Work/Scripts/Pattern/1.Moji/Sentence/Master/Generated/Scripts/Runtime/WorkLongSentence1PatternMaster.h"

namespace MyProject {

inline void WorkLongSentence1PatternMaster::Import() {
    a1 = {c, d, e};
    b1 = {f, g, h};
}

}  // namespace MyProject
