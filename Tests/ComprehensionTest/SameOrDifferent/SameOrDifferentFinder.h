#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

// How the level player answers a same-or-different question: the choice the question's record says is
// right, or another one.
namespace MyProject::SameOrDifferentFinders {

// The shown choices in index order: the answer buttons or the copies of the button template.
std::vector<Platform::Node*> Choices(Platform::Node* task);
// -1 when the task holds no same-or-different question.
int CorrectIndex(Platform::Node* task);
WorkPlayerSupport::AnswerFinder TapChoice();

}  // namespace MyProject::SameOrDifferentFinders
