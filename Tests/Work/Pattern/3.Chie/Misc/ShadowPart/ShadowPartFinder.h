#pragma once
#include <vector>

namespace Platform {
class Node;
}

namespace MyProject::ShadowPartFinder {

// The part cards under the task, in card order.
std::vector<Platform::Node*> Cards(Platform::Node* task);
// The cards showing the part the shadow shows (isRight) or another part.
std::vector<Platform::Node*> CardsShowing(Platform::Node* task, bool isRight);
// The drop place on the shadow.
Platform::Node* Drop(Platform::Node* task);

}  // namespace MyProject::ShadowPartFinder
