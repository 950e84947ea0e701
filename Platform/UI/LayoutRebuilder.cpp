/*
 * Runs layout over a subtree and decides which subtree a changed rect belongs to. Rebuild makes
 * four walks: Calculate visits children before their parent to gather sizes, and Control visits
 * the parent first to set rects, once per axis. MarkLayoutForRebuild only finds the root and
 * queues it with CanvasSystem.
 */
#include "Platform/UI/LayoutRebuilder.h"

#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/UI/CanvasSystem.h"
#include "Platform/Core/LayoutInterfaces.h"

namespace Platform::LayoutRebuilder {

namespace {

bool HasEnabled(const Node* node, bool groupsOnly) {
    for (auto& c : node->Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (groupsOnly ? dynamic_cast<ILayoutGroup*>(c.get()) != nullptr : dynamic_cast<ILayoutController*>(c.get()) != nullptr)
            return true;
    }
    return false;
}

// A node with neither an enabled layout element nor a group ends the walk, so elements below it
// are not calculated.
template <class F>
void Calculate(Node* node, F&& action) {
    if (!node->Rect() || !node->ActiveInHierarchy()) return;
    std::vector<ILayoutElement*> elements;
    bool hasGroup = false;
    for (auto& c : node->Components()) {
        // Tested before the enabled check: a disabled group still lets the walk reach its
        // children.
        if (dynamic_cast<ILayoutGroup*>(c.get())) hasGroup = true;
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) elements.push_back(e);
    }
    if (elements.empty() && !hasGroup) return;
    // Children first: a group's sizes come from its children's.
    for (int i = 0; i < node->ChildCount(); ++i) Calculate(node->GetChild(i), action);
    for (auto* e : elements) action(*e);
}

// Stops at a node without an enabled controller, so groups further down are not reached through
// it.
template <class F>
void Control(Node* node, F&& action) {
    if (!node->Rect() || !node->ActiveInHierarchy()) return;
    std::vector<ILayoutController*> self, others;
    for (auto& c : node->Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        auto* controller = dynamic_cast<ILayoutController*>(c.get());
        if (!controller) continue;
        (dynamic_cast<ILayoutSelfController*>(c.get()) ? self : others).push_back(controller);
    }
    if (self.empty() && others.empty()) return;
    // A node sizes itself before it places its children, which rely on its size.
    for (auto* c : self) action(*c);
    for (auto* c : others) action(*c);
    for (int i = 0; i < node->ChildCount(); ++i) Control(node->GetChild(i), action);
}

}  // namespace

void Rebuild(Node* root) {
    if (!root || !root->Rect()) return;
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    // Heights are calculated after widths have been applied, so an element whose height depends on
    // its width, such as wrapped text, can use the final width.
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!layoutRoot) return;
    Rebuild(layoutRoot->GetNode());
}

void MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !rect->GetNode()) return;
    Node* node = rect->GetNode();
    Node* root = node;
    // Climbs while each parent has an enabled group. If group A holds group B and B holds the
    // rect, A becomes the root; a plain node between A and B would stop the climb at B.
    for (Node* parent = node->Parent(); parent && parent->Rect() && HasEnabled(parent, true); parent = parent->Parent()) root = parent;
    // With no group above and no controller on the node itself, there is nothing to lay out.
    if (root == node && !HasEnabled(node, false)) return;
    if (CanvasSystem* system = CanvasSystem::Ensure()) system->MarkLayoutRoot(root);
}

}  // namespace Platform::LayoutRebuilder
