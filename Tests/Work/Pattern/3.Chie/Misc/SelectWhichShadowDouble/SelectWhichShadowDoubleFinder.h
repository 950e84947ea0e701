#pragma once
#include <vector>

namespace Platform {
class Node;
}

namespace MyProject::SelectWhichShadowDoubleFinder {

// The shown shadows of the task: the two of the two-shadow screen or the turned one.
std::vector<Platform::Node*> Shadows(Platform::Node* task);
// The picture buttons showing a picture one of the shadows hides (isHidden) or another one.
std::vector<Platform::Node*> Buttons(Platform::Node* task, bool isHidden);

}  // namespace MyProject::SelectWhichShadowDoubleFinder
