/*
 * Builds a row's sprite path and breaks its sentence into lines at doubled spaces.
 */
#pragma once
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentencePart/Master/Generated/Scripts/Runtime/WorkSentencePart1PatternMaster.h"

namespace MyProject {

inline void WorkSentencePart1PatternMaster::Import() {
    a1 = "Sprites/" + b + "/" + c + ".png";
    b1 = d;
    // Three spaces in a row become a newline and one space.
    for (size_t at = b1.find("  "); at != std::string::npos; at = b1.find("  ", at)) b1.replace(at, 2, "\n");
}

}  // namespace MyProject
