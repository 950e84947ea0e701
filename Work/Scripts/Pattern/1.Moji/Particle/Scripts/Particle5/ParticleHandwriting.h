#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

// What the handwriting works show around the canvas: the sentence with an aqua circle in place of
// the character to write, and the title's two choices.
namespace MyProject::ParticleHandwriting {

// The sentence with its character at hideIndex (counted over every character, line breaks too)
// replaced by the circle; an index outside the sentence leaves it as it is.
std::string BlankAt(const std::string& sentence, int hideIndex);

// The title's values: "first" and "second" the two choices in shown order, each with its kana voice.
std::vector<WorkTitleValue> TitleValues(const std::vector<std::string>& sampleCharacters);

}  // namespace MyProject::ParticleHandwriting
