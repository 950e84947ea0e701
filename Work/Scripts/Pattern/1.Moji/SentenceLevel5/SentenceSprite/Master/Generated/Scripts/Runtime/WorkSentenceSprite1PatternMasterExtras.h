#pragma once
#include "Base/Scripts/Master/Partial/Interface/IHasSpriteDirectoryNameFileNameExtensionMethods.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSprite/Master/Generated/Scripts/Runtime/WorkSentenceSprite1PatternMaster.h"

namespace MyProject {

// Both pictures lie in the row's one folder.
inline void WorkSentenceSprite1PatternMaster::Import() {
    a1 = IHasSpriteDirectoryNameFileNameExtensionMethods::GetSpritePath(*this);
    a2 = "Sprites/" + b + "/" + d + ".png";
}

}  // namespace MyProject
