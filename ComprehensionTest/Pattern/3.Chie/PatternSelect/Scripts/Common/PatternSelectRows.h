#pragma once
#include <span>
#include <string>
#include "ComprehensionTest/Pattern/3.Chie/PatternSelect/Master/Generated/Scripts/Runtime/ComprehensionTestPatternSelect1Master.h"

namespace MyProject {
class PatternSpriteMaster;
}

namespace MyProject::PatternSelect {

// The pictures a question may show for a listed pattern: every patterned picture of that pattern.
std::vector<const PatternSpriteMaster*> PicturesOf(std::span<const PatternSpriteMaster> pictures, const std::string& pattern);

// The load check, InvalidOperationException "<table> row <row>: <fault>": a level row with fewer than two
// different patterns, or a pattern with fewer than three pictures (the group level shows three at once).
void Validate(std::span<const ComprehensionTestPatternSelect1Master> levels, const std::string& levelTable, std::span<const PatternSpriteMaster> pictures);

}  // namespace MyProject::PatternSelect
