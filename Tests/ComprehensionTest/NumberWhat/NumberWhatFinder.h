#pragma once
#include <vector>
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace MyProject::NumberWhatFinders {

// The number buttons of the question on screen, in screen order.
std::vector<Platform::Node*> Choices(Platform::Node* task);
// The right (or a wrong) number or picture button; nullptr before the question stands.
Platform::Node* Choice(Platform::Node* task, bool isRight);
// The written level: writes the asked place (or a wrong one) and checks it.
WorkPlayerSupport::AnswerFinder WritePlace();
WorkPlayerSupport::AnswerFinder TapNumber();
// The marked row of levels 1 and 5: written where the screen holds the write core, else tapped.
WorkPlayerSupport::AnswerFinder WriteOrTapPlace();

}  // namespace MyProject::NumberWhatFinders
