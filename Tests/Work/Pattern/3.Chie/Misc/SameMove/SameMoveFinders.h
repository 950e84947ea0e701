#pragma once
#include <vector>

namespace Platform {
class Node;
}
namespace MyProject::WorkPlayerSupport {
class WorkPlayer;
}

// Answers the same-motion works from how their pictures move on screen: pictures whose poses agree over
// several moments move by the same motion.
namespace MyProject::SameMoveFinders {

// The moving picture nodes of a task: the pictures inside the buttons, or the left and the right picture.
std::vector<Platform::Node*> Pictures(Platform::Node* task);
// The buttons the pictures of a tap work sit in, in the order of Pictures.
std::vector<Platform::Node*> Buttons(Platform::Node* task);
// Steps until the pictures move, then groups them by their poses over a few moments: group[i] is the
// index of the first picture moving like picture i. Empty when nothing moved.
std::vector<int> MotionGroups(WorkPlayerSupport::WorkPlayer& player, Platform::Node* task);

}  // namespace MyProject::SameMoveFinders
