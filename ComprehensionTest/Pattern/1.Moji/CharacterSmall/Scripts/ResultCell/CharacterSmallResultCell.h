#pragma once
#include <string>
#include "ComprehensionTest/Common/ResultCell/CharacterFillResultCellCores.h"

namespace MyProject::CharacterSmall {

// How a small-kana result shows in the kana cell: the name as the child answered it, the answered character
// in red (1, 2, 4: one picture; 3, 5: the tapped one of two). Level 1's cell has the small kana's position as
// the dialog's hidden index.
// The marked name the cell shows for a result of any level.
std::string NameText(const ComprehensionTestResultPtr& resultData);

}  // namespace MyProject::CharacterSmall
