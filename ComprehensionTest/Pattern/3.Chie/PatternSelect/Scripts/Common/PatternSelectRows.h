#pragma once
#include <span>
#include <string>
#include <vector>
#include "ComprehensionTest/Common/SameOrDifferent/SameOrDifferentQuestions.h"
#include "ComprehensionTest/Pattern/3.Chie/PatternSelect/Master/Generated/Scripts/Runtime/ComprehensionTestPatternSelect1Master.h"

namespace MyProject {
class PatternSpriteMaster;
}

namespace MyProject::PatternSelect {

// The pictures a question may show for a listed sub-pattern id: every picture whose SubPatternId it is.
std::vector<const PatternSpriteMaster*> PicturesOf(std::span<const PatternSpriteMaster> pictures, const std::string& subPatternId);

// A question's two drawn sub-pattern ids as its source: kind 0 the first id's pictures, kind 1 the
// second's, handed out by the run's picture picker. The pictures must outlive the pair.
SameOrDifferent::Pair PairOf(std::span<const PatternSpriteMaster> pictures, std::vector<std::string> ids);

// The load check, InvalidOperationException "<table> row <row>: <fault>": a level row with fewer than two
// different sub-patterns, a sub-pattern with fewer than three pictures (the group level shows three at
// once), or one holding a plain picture or pictures of two patterns.
void Validate(std::span<const ComprehensionTestPatternSelect1Master> levels, const std::string& levelTable, std::span<const PatternSpriteMaster> pictures);

}  // namespace MyProject::PatternSelect
