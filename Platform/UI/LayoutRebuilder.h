#pragma once

namespace Platform {

class Node;
class RectTransform;

// Layout passes over a subtree: sizes are calculated bottom-up, then rects set top-down, first
// horizontally, then vertically. Layouts marked for rebuild run before the next draw (or ray cast).
namespace LayoutRebuilder {

// Runs the layout of this subtree now.
void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
// Queues the layout that rect takes part in: the top-most chain of layout groups above it.
void MarkLayoutForRebuild(RectTransform* rect);

// Internal (canvas system): the passes themselves.
void Rebuild(Node* layoutRoot);

}  // namespace LayoutRebuilder

}  // namespace Platform
