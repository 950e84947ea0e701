/*
 * Declares the particle lookups for both row types again, on top of the header that defines those
 * types.
 */
#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMasters.h"
#include "Base/Scripts/Master/Partial/Interface/IChoiceCharacterPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasBackground.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprites.h"

namespace MyProject {

namespace WorkParticle1PatternMasterExtensionMethods {
// The signature must stay equal to the one in the included header; a changed parameter type would
// declare a separate overload instead of the same function.
std::vector<const WorkParticle1PatternMaster*> FindAllByParticle(std::span<const WorkParticle1PatternMaster> rows, const std::string& particle);
}
namespace WorkParticle2PatternMasterExtensionMethods {
// The same holds for this second row type.
std::vector<const WorkParticle2PatternMaster*> FindAllByParticle(std::span<const WorkParticle2PatternMaster> rows, const std::string& particle);
}

}  // namespace MyProject
