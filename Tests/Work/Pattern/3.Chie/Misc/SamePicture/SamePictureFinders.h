#pragma once
#include <vector>

namespace Platform {
class Node;
class Sprite;
}

// Answers the same-picture works from the pictures they show: a window of one picture shown twice is
// the same loaded sprite.
namespace MyProject::SamePictureFinders {

// The sprites shown by the shown picture nodes under holder, in child order.
std::vector<const Platform::Sprite*> Shown(Platform::Node* holder);
// The same or the different button, by whether every picture under "Pictures" shows one sprite.
Platform::Node* SameOrDifferent(Platform::Node* task, bool isRight);
// The panel under "Panels" whose pictures show one sprite (isRight), or the other one.
Platform::Node* SameGroup(Platform::Node* task, bool isRight);

}  // namespace MyProject::SamePictureFinders
