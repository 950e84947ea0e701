#pragma once

namespace Platform {
class Node;
}

// How the work player answers the find-the-part work.
namespace MyProject::SelectPartFinders {

// Right, the part's button; wrong, the picture's corner farthest from it.
Platform::Node* Part(Platform::Node* task, bool isRight);

}  // namespace MyProject::SelectPartFinders
