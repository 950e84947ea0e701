#pragma once
#include <vector>

namespace Platform {
class Node;
}
namespace MyProject::WorkPlayerSupport {
class WorkPlayer;
}

namespace MyProject::SelectSameSampleFinder {

// The next task's template and the spoken names go by the wall clock, however few frames that takes.
inline constexpr int kWallClockFrames = 200000;
// Taps the node and steps until the answer has let the taps go (or the task has gone on); false, with
// the player's failure, when it never does. The sample and shadow screens' tests share it.
bool TapAndSettle(WorkPlayerSupport::WorkPlayer& player, Platform::Node* node);

// The shown board buttons under the task, in layout order.
std::vector<Platform::Node*> Buttons(Platform::Node* task);
// The board buttons showing the sample's picture (isCopy) or another one.
std::vector<Platform::Node*> Copies(Platform::Node* task, bool isCopy);

}  // namespace MyProject::SelectSameSampleFinder
