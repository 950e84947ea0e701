#include "ComprehensionTest/Pattern/1.Moji/WordParticleHaWaOWoEhe/Scripts/Controller/WordParticleHaWaOWoEheLevels.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WordParticleHaWaOWoEhe {

PLATFORM_REGISTER_COMPONENT(Creator, WordParticleHaWaOWoEheSetupDataCreator);
PLATFORM_REGISTER_COMPONENT(WordParticleHaWaOWoEheController1, WordParticleHaWaOWoEheController1);
PLATFORM_REGISTER_COMPONENT(ResultCell1, WordParticleHaWaOWoEheResultCell1);
PLATFORM_REGISTER_COMPONENT(ResultDialog1, WordParticleHaWaOWoEheResultDialog1);

}  // namespace MyProject::WordParticleHaWaOWoEhe
