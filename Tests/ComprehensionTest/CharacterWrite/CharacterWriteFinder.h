#pragma once
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "ComprehensionTest/Pattern/1.Moji/CharacterWrite/Scripts/Controller/CharacterWriteController1.h"

namespace MyProject::WorkPlayerSupport {
class WorkPlayer;
}

namespace MyProject::CharacterWriteFinder {

// What the finder writes for a wrong answer.
std::string WrongCharacter(const CharacterWrite::Row& row);
// The character's reference strokes in screen points over the question's sheet; empty without one.
std::vector<std::vector<glm::vec2>> Strokes(Platform::Node* task, const std::string& character);
// Draws the strokes and taps done; false when there is nothing to draw or no done button.
bool Write(WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, const std::vector<std::vector<glm::vec2>>& strokes);

}  // namespace MyProject::CharacterWriteFinder
