/*
 * Completes a row of this table on import by working out its sprite path from the row itself and
 * storing it in a1.
 */
#pragma once
#include "Base/Scripts/Master/Partial/Interface/IHasSpriteDirectoryNameFileNameExtensionMethods.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceParticle/Master/Generated/Scripts/Runtime/WorkSentenceParticle1PatternMaster.h"

namespace MyProject {

inline void WorkSentenceParticle1PatternMaster::Import() { a1 = IHasSpriteDirectoryNameFileNameExtensionMethods::GetSpritePath(*this); }

}  // namespace MyProject
