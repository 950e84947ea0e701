#pragma once
#include <set>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/Random/RandomSource.h"

namespace Platform {
class IEventSystemHandler;
class Node;
}  // namespace Platform

namespace Sorvel {
class UIAgingButton;
}

namespace MyProject::WorkAgingMarkers {

// Under a UIAgingButtonIgnore (on the node itself or above it).
bool IsIgnored(const Platform::Node* node);

// The markers the run may tap now, in the order of the scenes' trees: enabled on an active node, not
// under an ignore marker, of an enabled tag (untagged and any-tag markers always), allowed by the
// IsClick hook when one is set, of a weight above 0, and not a once-only marker already tapped.
std::vector<Sorvel::UIAgingButton*> Candidates(const std::set<const Sorvel::UIAgingButton*>& tapped);

// One of them, each as likely as its weight; nullptr when there are none.
Sorvel::UIAgingButton* Pick(const std::vector<Sorvel::UIAgingButton*>& candidates, Sorvel::RandomSource& random);

// What a tap of the marker reaches: the click handler (or the press, drag and release handler) on the
// node of its graphic, its collider or its own; nullptr when there is none.
Platform::IEventSystemHandler* HandlerOf(const Sorvel::UIAgingButton& marker);

// The controls a child can tap on screen now: an enabled click or press handler on an active node
// inside the screen, interactable where it is a control, not under an ignore marker.
std::vector<Platform::Node*> LiveButtons();

}  // namespace MyProject::WorkAgingMarkers
