#pragma once
#include <type_traits>
#include <vector>
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"

namespace Platform {

class Node;
class Template;

// Builds a template under parent (nullptr: a root of the active scene). Every node and component is
// made and every field and reference set before anything wakes; then Awake and OnEnable run in tree
// order for the active nodes. worldPositionStays: the template's root transform is a world transform.
// Throws TemplateError and leaves nothing behind when the template does not fit.
Node* Instantiate(const Template& t, Node* parent = nullptr, bool worldPositionStays = false);

// Copies a live subtree the same way. References into the subtree point into the copy; references
// to objects outside it keep their target. Under a parent the copy keeps the original's local pose, or
// with worldPositionStays its world pose; as a new root (no parent) it keeps the original's world
// position and rotation and its local scale.
Node* Instantiate(Node* original, Node* parent = nullptr, bool worldPositionStays = false);

// Copies a component's node and returns the copy's matching component.
template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(T* original, Node* parent = nullptr, bool worldPositionStays = false);

// Builds a scene file's roots in the active scene; they wake together after all are built.
std::vector<Node*> InstantiateScene(const Template& scene);

namespace detail {
int ComponentIndexOf(const Component* c);
Component* ComponentAt(Node* n, int index);
}  // namespace detail

template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(T* original, Node* parent, bool worldPositionStays) {
    if (!original || !original->GetNode()) throw ArgumentNullException("original");
    int index = detail::ComponentIndexOf(original);
    Node* copy = Instantiate(original->GetNode(), parent, worldPositionStays);
    return static_cast<T*>(detail::ComponentAt(copy, index));
}

}  // namespace Platform
