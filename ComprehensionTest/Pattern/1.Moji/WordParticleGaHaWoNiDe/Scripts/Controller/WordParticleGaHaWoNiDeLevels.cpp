#include "ComprehensionTest/Pattern/1.Moji/WordParticleGaHaWoNiDe/Scripts/Controller/WordParticleGaHaWoNiDeLevels.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WordParticleGaHaWoNiDe {

PLATFORM_REGISTER_COMPONENT(Creator, WordParticleGaHaWoNiDeSetupDataCreator);
PLATFORM_REGISTER_COMPONENT(ResultCell1, WordParticleGaHaWoNiDeResultCell1);
PLATFORM_REGISTER_COMPONENT(ResultCell3, WordParticleGaHaWoNiDeResultCell3);
PLATFORM_REGISTER_COMPONENT(ResultCell4, WordParticleGaHaWoNiDeResultCell4);
PLATFORM_REGISTER_COMPONENT(ResultCell5, WordParticleGaHaWoNiDeResultCell5);
PLATFORM_REGISTER_COMPONENT(ResultDialog1, WordParticleGaHaWoNiDeResultDialog1);

}  // namespace MyProject::WordParticleGaHaWoNiDe
