#pragma once
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteCombine/Master/Generated/Scripts/Runtime/WorkSentenceSpriteCombine1PatternMaster.h"

namespace MyProject {

namespace WorkSentenceSpriteCombine1PatternMasterDetail {

inline void EraseAll(std::string& text, const std::string& part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

}  // namespace WorkSentenceSpriteCombine1PatternMasterDetail

// The word is what the phrase says of the thing: the blank and the topic mark after it go, in that order.
inline void WorkSentenceSpriteCombine1PatternMaster::Import() {
    a1 = d;
    WorkSentenceSpriteCombine1PatternMasterDetail::EraseAll(a1, "xは");
    WorkSentenceSpriteCombine1PatternMasterDetail::EraseAll(a1, "  x");
}

}  // namespace MyProject
