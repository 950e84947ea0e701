#pragma once
#include <span>
#include <string>
#include <vector>
#include "ComprehensionTest/Common/SameOrDifferent/SameOrDifferentQuestions.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"

namespace MyProject {
class CommonSpriteMaster;
}

namespace MyProject::ShadowSelect {

// A pair's pictures for the questions: level 2's buttons a shuffled copy of the pair, level 3's two the
// pair itself, the repeated picture of levels 4 and 5 from the run's picker by catalogue group.
SameOrDifferent::PictureList PictureListOf(const std::vector<const CommonSpriteMaster*>& pair);

// The load check, InvalidOperationException "<table> row <row>: <fault>": a level row listing no pair or a
// pair without its row; a pair naming a picture the catalogue lacks, or one picture twice (its shadows
// would be one shape whatever the answer).
void Validate(std::span<const ComprehensionTestLevelMaster> levels, const std::string& levelTable, std::span<const WorkShadowSame1PatternMaster> pairs,
              const std::string& pairTable);

}  // namespace MyProject::ShadowSelect
