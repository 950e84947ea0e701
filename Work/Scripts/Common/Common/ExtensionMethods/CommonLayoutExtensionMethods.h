/*
 * Makes the copies with the library's own InstantiatesFromSceneObject and then sets their places,
 * either from a list of points through Detail::Place or through a CommonLayoutMaster's Apply. The
 * forms that take a float spacing, a list or no count work out the missing values and call a form
 * with an explicit count and a glm::vec2. Those full forms return an empty vector for a count
 * below 1.
 */
#pragma once
#include <concepts>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"

// Copies of an inactive scene template placed at given local points or on a stored layout. The
// copies are active and sit under the template's parent (or the given one); each keeps the
// template's rotation, scale and z, only x and y are set. The template stays inactive.
namespace MyProject::CommonLayoutExtensionMethods {

namespace Detail {
// Local x and y only.
void PlaceAt(Platform::Node* node, glm::vec2 position);

// Pairs copy i with point i, so the order of the points decides the order of the copies on screen.
// Surplus points are ignored.
template <class T>
void Place(const std::vector<T*>& copies, const std::vector<glm::vec2>& positions) {
    // Checked before the first move, so a list that is too short moves no copy at all.
    if (positions.size() < copies.size()) throw Platform::IndexOutOfRangeException();
    for (size_t i = 0; i < copies.size(); ++i) PlaceAt(copies[i]->transform(), positions[i]);
}
}  // namespace Detail

// count decides how many copies are made, not the length of positions: 3 copies with 5 points use
// the first 3.
template <class T>
    requires std::derived_from<T, Platform::Component>
std::vector<T*> InstantiatesFromSceneObject(T* self, int count, const std::vector<glm::vec2>& positions) {
    // Returns before the template is touched, so zero or a negative count never reaches the
    // library call.
    if (count < 1) return {};
    auto copies = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(self, count);
    Detail::Place(copies, positions);
    return copies;
}
// One copy per point; an empty list gives no copies.
template <class T>
    requires std::derived_from<T, Platform::Component>
std::vector<T*> InstantiatesFromSceneObject(T* self, const std::vector<glm::vec2>& positions) {
    return InstantiatesFromSceneObject(self, static_cast<int>(positions.size()), positions);
}
// The points are local to the given parent, so the same list lands elsewhere on screen under a
// parent that sits elsewhere.
template <class T, class P>
    requires std::derived_from<T, Platform::Component>
std::vector<T*> InstantiatesFromSceneObject(T* self, int count, P* parent, const std::vector<glm::vec2>& positions) {
    if (count < 1) return {};
    auto copies = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(self, count, parent);
    Detail::Place(copies, positions);
    return copies;
}
// One copy per point under the given parent.
template <class T, class P>
    requires std::derived_from<T, Platform::Component>
std::vector<T*> InstantiatesFromSceneObject(T* self, P* parent, const std::vector<glm::vec2>& positions) {
    return InstantiatesFromSceneObject(self, static_cast<int>(positions.size()), parent, positions);
}

// On a stored layout: copy i at the layout's point i times the spacing.
template <class T>
    requires std::derived_from<T, Platform::Component>
std::vector<T*> InstantiatesFromSceneObject(T* self, int count, const CommonLayoutMaster& layout, glm::vec2 spacing) {
    if (count < 1) return {};
    auto copies = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(self, count);
    // The whole row goes to the layout in one call, with no point list and no use of
    // Detail::Place.
    layout.Apply(copies, spacing);
    return copies;
}
// The same gap on both axes: 2 becomes (2, 2).
template <class T>
    requires std::derived_from<T, Platform::Component>
std::vector<T*> InstantiatesFromSceneObject(T* self, int count, const CommonLayoutMaster& layout, float spacing) {
    return InstantiatesFromSceneObject(self, count, layout, glm::vec2(spacing));
}
// Without a count the layout's Number() sets how many copies are made.
template <class T>
    requires std::derived_from<T, Platform::Component>
std::vector<T*> InstantiatesFromSceneObject(T* self, const CommonLayoutMaster& layout, glm::vec2 spacing) {
    return InstantiatesFromSceneObject(self, layout.Number(), layout, spacing);
}
// Combines both shortcuts: count from the layout, one gap for x and y.
template <class T>
    requires std::derived_from<T, Platform::Component>
std::vector<T*> InstantiatesFromSceneObject(T* self, const CommonLayoutMaster& layout, float spacing) {
    return InstantiatesFromSceneObject(self, layout.Number(), layout, glm::vec2(spacing));
}
// One copy per element; the elements themselves are not used.
template <class T, class D>
    requires std::derived_from<T, Platform::Component>
std::vector<T*> InstantiatesFromSceneObject(T* self, const std::vector<D>& list, const CommonLayoutMaster& layout, glm::vec2 spacing) {
    return InstantiatesFromSceneObject(self, static_cast<int>(list.size()), layout, spacing);
}
// Only the list's size matters, so an empty list returns before the layout is used.
template <class T, class D>
    requires std::derived_from<T, Platform::Component>
std::vector<T*> InstantiatesFromSceneObject(T* self, const std::vector<D>& list, const CommonLayoutMaster& layout, float spacing) {
    return InstantiatesFromSceneObject(self, static_cast<int>(list.size()), layout, glm::vec2(spacing));
}
// Takes the spacing as a glm::vec2 only. The one-number constructor of glm::vec2 is explicit, so a
// caller with a float has to write glm::vec2(spacing).
template <class T, class P>
    requires std::derived_from<T, Platform::Component>
std::vector<T*> InstantiatesFromSceneObject(T* self, int count, P* parent, const CommonLayoutMaster& layout, glm::vec2 spacing) {
    if (count < 1) return {};
    auto copies = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(self, count, parent);
    layout.Apply(copies, spacing);
    return copies;
}

}  // namespace MyProject::CommonLayoutExtensionMethods
