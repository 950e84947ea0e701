#pragma once
#include <vector>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

// How the work player answers the turned-kana works (the same-kana choice: CharacterTransformWorks::Finder).
namespace MyProject::RotatedSameWorks {

// The kana keys of the task's name, in order, and how far each stands turned (quarter turns, 0 to 3).
std::vector<Platform::Node*> NameKeys(Platform::Node* task);
int QuarterTurns(const Platform::Node* key);

// The turned kana tapped upright: each turned key tapped until it stands, a tap at a time once the turn
// has ended. Wrong: a tap on an upright key, which then stands turned a quarter.
WorkPlayerSupport::AnswerFinder TapUpright();

}  // namespace MyProject::RotatedSameWorks
