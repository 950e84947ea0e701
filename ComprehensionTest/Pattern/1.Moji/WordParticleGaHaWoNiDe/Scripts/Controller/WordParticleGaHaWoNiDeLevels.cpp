/*
 * Registers the shared particle-question drawer, instantiated for this family's sentence rows,
 * under the name WordParticleGaHaWoNiDeSetupDataCreator.
 */
#include "ComprehensionTest/Pattern/1.Moji/WordParticleGaHaWoNiDe/Scripts/Controller/WordParticleGaHaWoNiDeLevels.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WordParticleGaHaWoNiDe {

PLATFORM_REGISTER_COMPONENT(Creator, WordParticleGaHaWoNiDeSetupDataCreator);

}  // namespace MyProject::WordParticleGaHaWoNiDe
