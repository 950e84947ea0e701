#pragma once
#include <span>
#include <string>
#include <vector>
#include "ComprehensionTest/Common/SameOrDifferent/SameOrDifferentQuestions.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "ComprehensionTest/Pattern/3.Chie/SameSelect/Master/Generated/Scripts/Runtime/ComprehensionTestSameSelect1PatternMaster.h"

namespace MyProject {
class PatternSpriteMaster;
}

namespace MyProject::SameSelect {

// A pattern's pictures: for each listed id, in list order, the first picture row with that id (nullptr
// for an id without one).
std::vector<const PatternSpriteMaster*> PicturesOf(const ComprehensionTestSameSelect1PatternMaster& pattern, std::span<const PatternSpriteMaster> pictures);

// A pattern's pictures for the questions: two distinct ones at random for levels 2 and 3, the main
// picture of levels 4 and 5 from the run's picture picker.
SameOrDifferent::PictureList PictureListOf(const std::vector<const PatternSpriteMaster*>& pictures);

// The load check, InvalidOperationException "<table> row <row>: <fault>": a level row listing no pattern
// or a pattern without its row; a pattern of fewer than two pictures (the questions set two against each
// other), a picture listed twice or one without a picture row.
void Validate(std::span<const ComprehensionTestLevelMaster> levels, const std::string& levelTable, std::span<const ComprehensionTestSameSelect1PatternMaster> patterns,
              const std::string& patternTable, std::span<const PatternSpriteMaster> pictures);

}  // namespace MyProject::SameSelect
