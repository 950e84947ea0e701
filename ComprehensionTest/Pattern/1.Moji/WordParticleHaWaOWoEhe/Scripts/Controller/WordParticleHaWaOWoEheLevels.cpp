#include "ComprehensionTest/Pattern/1.Moji/WordParticleHaWaOWoEhe/Scripts/Controller/WordParticleHaWaOWoEheLevels.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WordParticleHaWaOWoEhe {

PLATFORM_REGISTER_COMPONENT(Creator, WordParticleHaWaOWoEheSetupDataCreator);
PLATFORM_REGISTER_COMPONENT(ResultCell1, WordParticleHaWaOWoEheResultCell1);
PLATFORM_REGISTER_COMPONENT(ResultCell3, WordParticleHaWaOWoEheResultCell3);
PLATFORM_REGISTER_COMPONENT(ResultCell4, WordParticleHaWaOWoEheResultCell4);
PLATFORM_REGISTER_COMPONENT(ResultCell5, WordParticleHaWaOWoEheResultCell5);
PLATFORM_REGISTER_COMPONENT(ResultDialog1, WordParticleHaWaOWoEheResultDialog1);

}  // namespace MyProject::WordParticleHaWaOWoEhe
