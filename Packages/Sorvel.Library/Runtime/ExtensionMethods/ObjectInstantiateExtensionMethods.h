/*
 * Clones nodes and components through one checked step, Detail::Copy, which the overloads reach
 * with different parents and poses. A given parent is resolved by ParentNode before the copy is
 * made, so an empty one throws while nothing has been created yet. The plural forms repeat the
 * single form and return the copies in order. The scene-object forms wrap the same calls in
 * Detail::FromSceneObject, which switches the template on and off around them and offers its
 * parent to the callback.
 */
#pragma once
#include <concepts>
#include <type_traits>
#include <vector>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"

// Copies of a live node or component (the copy's matching component is returned). Positions and
// rotations are world values; a parent given as a component stands for its node. An empty template
// or parent is a null-reference error.
namespace Sorvel::ObjectInstantiateExtensionMethods {

namespace Detail {
// Node must match exactly, while Component admits its subclasses, so the copy comes back with the
// caller's own type.
template <class T>
concept Copyable = std::same_as<T, Platform::Node> || std::derived_from<T, Platform::Component>;

// Lets the pose code treat both kinds alike: a node stands for itself, a component for its
// transform.
template <class T>
Platform::Node* NodeOf(T* o) {
    if (!o) throw Platform::NullReferenceException();
    if constexpr (std::same_as<T, Platform::Node>) return o;
    else return o->transform();
}
inline Platform::Node* ParentNode(Platform::Node* parent) {
    if (Platform::IsNull(parent)) throw Platform::NullReferenceException();
    return parent;
}
inline Platform::Node* ParentNode(const Platform::Component* parent) {
    if (Platform::IsNull(parent)) throw Platform::NullReferenceException();
    return parent->transform();
}
// Here a null parent is accepted and passed on, unlike in ParentNode; the forms without a parent
// argument rely on that.
template <class T>
T* Copy(T* self, Platform::Node* parent, bool worldPositionStays) {
    if (Platform::IsNull(self)) throw Platform::NullReferenceException();
    return Platform::Instantiate(self, parent, worldPositionStays);
}
// Tests pointer conversion, so subclasses of Component qualify as parents without a cast.
template <class P>
concept ParentLike = std::convertible_to<P*, Platform::Node*> || std::convertible_to<P*, const Platform::Component*>;
}  // namespace Detail

template <Detail::Copyable T>
T* Instantiate(T* self) { return Detail::Copy(self, nullptr, false); }
template <Detail::Copyable T>
T* Instantiate(T* self, const glm::vec3& position, const glm::quat& rotation = glm::quat(1, 0, 0, 0)) {
    // The pose is set after copying, on the node of the copy, so the template itself does not
    // move.
    T* copy = Detail::Copy(self, nullptr, false);
    Detail::NodeOf(copy)->SetPositionAndRotation(position, rotation);
    return copy;
}
// The template's own local pose under the new parent, or its world pose with worldPositionStays.
template <Detail::Copyable T, Detail::ParentLike P>
T* Instantiate(T* self, P* parent, bool worldPositionStays = false) {
    return Detail::Copy(self, Detail::ParentNode(parent), worldPositionStays);
}
template <Detail::Copyable T, Detail::ParentLike P>
T* Instantiate(T* self, const glm::vec3& position, const glm::quat& rotation, P* parent) {
    // The pose is applied once the copy has its parent, and it replaces the local pose taken over
    // from the template.
    T* copy = Detail::Copy(self, Detail::ParentNode(parent), false);
    Detail::NodeOf(copy)->SetPositionAndRotation(position, rotation);
    return copy;
}
// Pairs templates and parents by index. Surplus parents are ignored; with three templates and two
// parents the third step throws, after two copies were made.
template <Detail::Copyable T, Detail::ParentLike P>
std::vector<T*> Instantiate(const std::vector<T*>& self, const std::vector<P*>& parents) {
    std::vector<T*> out;
    out.reserve(self.size());
    for (size_t i = 0; i < self.size(); ++i) {
        if (i >= parents.size()) throw Platform::IndexOutOfRangeException();
        // The qualified name keeps argument-dependent lookup from adding Platform::Instantiate to
        // the candidates.
        out.push_back(ObjectInstantiateExtensionMethods::Instantiate(self[i], parents[i]));
    }
    return out;
}

namespace Detail {
// Stops a negative count before the cast to size_t would turn it into a huge reserve request; zero
// passes and gives an empty list.
inline size_t CheckedCount(int count) {
    if (count < 0) throw Platform::OverflowException("Arithmetic operation resulted in an overflow.");
    return static_cast<size_t>(count);
}
}  // namespace Detail

template <Detail::Copyable T>
std::vector<T*> Instantiates(T* self, int count) {
    std::vector<T*> out;
    out.reserve(Detail::CheckedCount(count));
    for (int i = 0; i < count; ++i) out.push_back(ObjectInstantiateExtensionMethods::Instantiate(self));
    return out;
}
// The parent is checked with each copy, so a count of 0 returns an empty list whatever the parent
// is.
template <Detail::Copyable T, Detail::ParentLike P>
std::vector<T*> Instantiates(T* self, int count, P* parent) {
    std::vector<T*> out;
    out.reserve(Detail::CheckedCount(count));
    for (int i = 0; i < count; ++i) out.push_back(ObjectInstantiateExtensionMethods::Instantiate(self, parent));
    return out;
}
template <Detail::Copyable T, Detail::ParentLike P>
std::vector<T*> Instantiates(T* self, int count, const std::vector<P*>& parentArray) {
    std::vector<T*> out;
    out.reserve(Detail::CheckedCount(count));
    for (int i = 0; i < count; ++i) {
        // Checked per copy: a count of 3 with two parents throws at index 2, after two copies.
        // Parents beyond count are not used.
        if (static_cast<size_t>(i) >= parentArray.size()) throw Platform::IndexOutOfRangeException();
        out.push_back(ObjectInstantiateExtensionMethods::Instantiate(self, parentArray[i]));
    }
    return out;
}

// Scene templates sit inactive in the scene: each form activates the template while it copies, so
// the copies start active, and leaves it inactive (a failure while copying leaves it active).
namespace Detail {
// Runs make while the template is active and hands it the template's parent, so copies can become
// siblings; for a root template that parent is null. The template ends inactive whatever its state
// was before.
template <class T, class F>
auto FromSceneObject(T* self, F make) {
    Platform::Node* node = NodeOf(self);
    node->SetActive(true);
    auto result = make(node->Parent());
    node->SetActive(false);
    return result;
}
}  // namespace Detail

template <Detail::Copyable T>
T* InstantiateFromSceneObject(T* self) {
    return Detail::FromSceneObject(self, [&](Platform::Node* parent) { return Detail::Copy(self, parent, false); });
}
template <Detail::Copyable T>
T* InstantiateFromSceneObject(T* self, const glm::vec3& position, const glm::quat& rotation = glm::quat(1, 0, 0, 0)) {
    return Detail::FromSceneObject(self, [&](Platform::Node* parent) {
        // Uses Copy directly because ParentNode would reject the null parent of a root template.
        T* copy = Detail::Copy(self, parent, false);
        Detail::NodeOf(copy)->SetPositionAndRotation(position, rotation);
        return copy;
    });
}
template <Detail::Copyable T, Detail::ParentLike P>
T* InstantiateFromSceneObject(T* self, P* parent) {
    // The template's own parent is ignored in favour of the given one.
    return Detail::FromSceneObject(self, [&](Platform::Node*) { return ObjectInstantiateExtensionMethods::Instantiate(self, parent); });
}
template <Detail::Copyable T>
std::vector<T*> InstantiatesFromSceneObject(T* self, int count) {
    return Detail::FromSceneObject(self, [&](Platform::Node* parent) {
        std::vector<T*> out;
        out.reserve(Detail::CheckedCount(count));
        for (int i = 0; i < count; ++i) out.push_back(Detail::Copy(self, parent, false));
        return out;
    });
}
// One copy per element of list.
template <Detail::Copyable T, class List>
    requires requires(const List& l) { l.size(); }
// Reads only the size of the list, not its elements; the requires clause keeps an int argument
// with the count overload.
std::vector<T*> InstantiatesFromSceneObject(T* self, const List& list) {
    return InstantiatesFromSceneObject(self, static_cast<int>(list.size()));
}
template <Detail::Copyable T, Detail::ParentLike P>
std::vector<T*> InstantiatesFromSceneObject(T* self, int count, P* parent) {
    return Detail::FromSceneObject(self, [&](Platform::Node*) { return ObjectInstantiateExtensionMethods::Instantiates(self, count, parent); });
}
template <Detail::Copyable T, Detail::ParentLike P>
std::vector<T*> InstantiatesFromSceneObject(T* self, int count, const std::vector<P*>& parentArray) {
    return Detail::FromSceneObject(self, [&](Platform::Node*) { return ObjectInstantiateExtensionMethods::Instantiates(self, count, parentArray); });
}

}  // namespace Sorvel::ObjectInstantiateExtensionMethods
