#pragma once
#include <optional>
#include <string>
#include <vector>
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomCompareName/WisdomCompareNameFinder.h"

namespace MyProject {
enum class DifferentType : int;
}

namespace Platform {
class Node;
class Sprite;
}

// The odd-one-out screens as a child sees them: the choice buttons under "Choices", the name and picture
// each shows, and the one that differs.
namespace MyProject::SelectDifferentFinder {

// The buttons and their names stand as on the pick-by-name screen.
using WisdomCompareNameFinder::Buttons;
using WisdomCompareNameFinder::ShownName;
const Platform::Sprite* ShownSprite(Platform::Node* button);
// The button whose name no other button shows or, where the names do not tell (two things of one name),
// whose picture no other button shows; nullptr when neither tells one button.
Platform::Node* OddButton(Platform::Node* task);
// What the two pictures of the what-differs screen differ in, read from the pictures they show and the
// shipped pairs; none when the screen shows no pair of them.
std::optional<DifferentType> ShownDifference(Platform::Node* task);

}  // namespace MyProject::SelectDifferentFinder
