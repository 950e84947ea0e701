#pragma once
#include <string>
#include <vector>

namespace Platform {
class Node;
}

// The line-drawing screen read off the live nodes: a picture is told by the sprite it draws.
namespace MyProject::SelectWiredSpriteFinders {

// The sprite's name a node draws ("" when none).
std::string Shown(Platform::Node* node);
// The shown line drawings and buttons (the inactive sources left out).
std::vector<Platform::Node*> Drawings(Platform::Node* task);
std::vector<Platform::Node*> Buttons(Platform::Node* task);
// Every button whose picture is drawn in lines (isRight), or the first other one.
std::vector<Platform::Node*> Taps(Platform::Node* task, bool isRight);

}  // namespace MyProject::SelectWiredSpriteFinders
