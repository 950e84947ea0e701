#pragma once
#include <vector>
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace MyProject::NumberMoneyCoinNameFinders {

// The pictures (find the money) or name buttons (name the money) of the question on screen, in choice order.
std::vector<Platform::Node*> Choices(Platform::Node* task);
// The right (or a wrong) choice; nullptr before the question stands.
Platform::Node* Choice(Platform::Node* task, bool isRight);
WorkPlayerSupport::AnswerFinder TapChoice();

}  // namespace MyProject::NumberMoneyCoinNameFinders
