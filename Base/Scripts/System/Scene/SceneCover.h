#pragma once

namespace Platform {
class Node;
}

namespace MyProject {

// A cover that outlives the scene it starts in: a card or window drawn over the screen while the next
// scene loads, which that scene takes off when it is up. A scene that fails before that would leave the
// cover over every screen after it, so the way back after a failure drops every cover still shown.
namespace SceneCover {

// Keeps the root node across scene loads and remembers it as a cover. Main thread only.
void Keep(Platform::Node* root);
// Destroys every kept cover that is still there; returns how many went.
int DropAll();

}  // namespace SceneCover

}  // namespace MyProject
