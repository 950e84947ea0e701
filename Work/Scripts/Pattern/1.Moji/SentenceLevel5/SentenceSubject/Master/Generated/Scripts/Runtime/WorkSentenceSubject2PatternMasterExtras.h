/*
 * Import derives fields from others: b "x" and c "y" make a1 "Sprites/x/y.png", while a2 and a3
 * are pairs.
 */
#pragma once
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSubject/Master/Generated/Scripts/Runtime/WorkSentenceSubject2PatternMaster.h"

namespace MyProject {

inline void WorkSentenceSubject2PatternMaster::Import() {
    a1 = "Sprites/" + b + "/" + c + ".png";
    a2 = {d, f};
    a3 = {e, g};
}

}  // namespace MyProject
