/*
 * Declares the function that gathers tagged sentences once more, beside the header that defines
 * its row type.
 */
#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkThingPatternMasters.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasText.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"

namespace MyProject {

namespace WorkThingPatternMasterExtensionMethods {
// Parameter types must match the included declaration, or this becomes a different overload.
std::vector<std::string> GetMultilineSentenceWithColorTag(std::span<const WorkThingPatternMaster* const> rows);
}

}  // namespace MyProject
