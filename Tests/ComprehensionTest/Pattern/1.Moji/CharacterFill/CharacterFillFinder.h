#pragma once
#include <vector>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::CharacterFillFinders {

// The choice buttons of a kana fill question on screen, in the order of the question's choices.
std::vector<Platform::Node*> Choices(Platform::Node* task);
// The index of the right choice, read from the question the level's controller asks; -1 before it is set up.
int CorrectIndex(Platform::Node* task);
// Taps the right choice, or another one.
WorkPlayerSupport::AnswerFinder TapChoice();
// Writes the asked kana on the sheet, or its look-alike, then takes it as written and has it checked.
WorkPlayerSupport::AnswerFinder WriteKana();

}  // namespace MyProject::CharacterFillFinders
