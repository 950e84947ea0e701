#pragma once
#include <span>
#include <string>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"

namespace MyProject::ShadowSelect {

// The load check, InvalidOperationException "<table> row <row>: <fault>": a level row listing no pair or a
// pair without its row; a pair naming a picture the catalogue lacks, or one picture twice (its shadows
// would be one shape whatever the answer).
void Validate(std::span<const ComprehensionTestLevelMaster> levels, const std::string& levelTable, std::span<const WorkShadowSame1PatternMaster> pairs,
              const std::string& pairTable);

}  // namespace MyProject::ShadowSelect
