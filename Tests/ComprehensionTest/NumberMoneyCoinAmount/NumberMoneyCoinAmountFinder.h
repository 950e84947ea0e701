#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::NumberMoneyCoinAmountFinders {

// Read the amount: the amount button whose label is the shown set's amount (right) or another one.
Platform::Node* AmountChoice(Platform::Node* task, bool isRight);
// Find the money, the true amount: the money button at the asked set's place (find the money) or whose label says
// its own coins' amount (the true amount); wrong: any other.
Platform::Node* SetChoice(Platform::Node* task, bool isRight);


}  // namespace MyProject::NumberMoneyCoinAmountFinders
