#pragma once
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Master/Generated/Scripts/Runtime/WorkParticleMasters.h"

namespace MyProject {

// Inline, so the row's constructor links wherever the generated rows are built.
inline void WorkParticle1Master::Import() { a1 = Sorvel::StringExtensionMethods::SplitByOneCharacter(b); }

}  // namespace MyProject
