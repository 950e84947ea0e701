#pragma once

namespace Platform {
class Node;
}
namespace MyProject::WorkPlayerSupport {
class WorkPlayer;
}

namespace MyProject::DrawPointFinder {

// Draws the model's lines (for a wrong answer all but the first; a line two models share once) from dot
// to dot through the main camera, then taps decide. False when the screen has no model or decide button.
bool Answer(WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight);

}  // namespace MyProject::DrawPointFinder
