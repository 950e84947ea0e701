#pragma once
#include "Base/Scripts/Master/Partial/Interface/IHasSpriteDirectoryNameFileNameExtensionMethods.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceAdjective/Master/Generated/Scripts/Runtime/WorkSentenceAdjectivePatternMasters.h"

namespace MyProject {

inline void WorkSentenceAdjective1PatternMaster::Import() { a1 = IHasSpriteDirectoryNameFileNameExtensionMethods::GetSpritePath(*this); }

inline void WorkSentenceAdjective2PatternMaster::Import() {
    // Built as plain text: this row has two pictures and no single directory and file name.
    a1 = {"Sprites/" + b + "/" + c + ".png", "Sprites/" + h + "/" + i + ".png"};
    a2 = {d, j};
    a3 = {e, k};
    a4 = {f, l};
    a6 = {n, o};
}

}  // namespace MyProject
