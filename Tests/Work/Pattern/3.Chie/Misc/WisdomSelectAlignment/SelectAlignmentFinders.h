#pragma once
#include <map>
#include <utility>
#include <vector>

namespace Platform {
class Node;
class Sprite;
}  // namespace Platform

// What the select-alignment finders read off the screen, for the works' own tests.
namespace MyProject::SelectAlignmentFinders {

// Where each picture stands on a panel: the shown sprite and its place in hundredths of a unit.
using Placement = std::map<const Platform::Sprite*, std::pair<int, int>>;

// The panels copied from the hidden source under `parent` (a path under the task), in copy order.
std::vector<Platform::Node*> Panels(Platform::Node* task, const char* parent);
// The pictures a panel shows, by where their cells stand.
Placement PlacementOf(Platform::Node* panel);
// The pictures of a panel or the sample in reading order of their places (top row first).
std::vector<const Platform::Sprite*> InReadingOrder(const Placement& placement);

// What answers a task right (isRight) or wrong; nullptr before the screen stands. Two panels: the
// same or the different button. A sample and answer panels: the panel placed like the sample, or the
// panel holding every picture of the sample.
Platform::Node* SameOrDifferent(Platform::Node* task, bool isRight);
Platform::Node* SameOrder(Platform::Node* task, bool isRight);
Platform::Node* AllThings(Platform::Node* task, bool isRight);
// Two panels of picture buttons, one lacking a thing: the thing it lacks, or a button of that panel.
Platform::Node* MissingThing(Platform::Node* task, bool isRight);
// The picture buttons of a panel and the picture each shows.
std::vector<std::pair<Platform::Node*, const Platform::Sprite*>> PictureButtons(Platform::Node* panel);

}  // namespace MyProject::SelectAlignmentFinders
