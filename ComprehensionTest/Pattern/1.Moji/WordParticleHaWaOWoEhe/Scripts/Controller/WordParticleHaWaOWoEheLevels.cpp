/*
 * Puts the shared drawer, bound to the sound-alike sentence rows, into the type registry as
 * WordParticleHaWaOWoEheSetupDataCreator.
 */
#include "ComprehensionTest/Pattern/1.Moji/WordParticleHaWaOWoEhe/Scripts/Controller/WordParticleHaWaOWoEheLevels.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WordParticleHaWaOWoEhe {

PLATFORM_REGISTER_COMPONENT(Creator, WordParticleHaWaOWoEheSetupDataCreator);

}  // namespace MyProject::WordParticleHaWaOWoEhe
