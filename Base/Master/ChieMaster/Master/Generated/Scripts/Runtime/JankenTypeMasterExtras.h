/*
 * Declares again the two hand lookups of JankenTypeMaster.h, which it includes; the signatures are
 * the same, so both headers name the same functions.
 */
#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Master/ChieMaster/Master/Generated/Scripts/Runtime/JankenTypeMaster.h"
#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Base/Scripts/Master/Partial/Interface/IHasName.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"

namespace MyProject {

// InvalidOperationException when no row has the hand.
namespace JankenTypeMasterExtensionMethods {
// The reference leads into rows, so it must not be used after they are gone.
const JankenTypeMaster& FindByJankenType(std::span<const JankenTypeMaster> rows, JankenType jankenType);
std::vector<const JankenTypeMaster*> FindAllByJankenType(std::span<const JankenTypeMaster> rows, std::span<const JankenType> jankenTypes);
}  // namespace JankenTypeMasterExtensionMethods

}  // namespace MyProject
