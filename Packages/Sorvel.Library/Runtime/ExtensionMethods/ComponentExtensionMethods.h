/*
 * Lets a caller work on a component's node without fetching the node first. Most functions send
 * the receiver through NodeOf, which checks it, and then pass the node to the NodeExtensionMethods
 * function of the same name or to the node itself. The IfNotNull forms test first and do nothing
 * for an empty or destroyed receiver. Overloads for Platform::Ref unwrap it and call the pointer
 * form. The list forms run the single form on one element after another without undoing anything,
 * so a failing element leaves the earlier ones changed.
 */
#pragma once
#include <cmath>
#include <concepts>
#include <limits>
#include <string>
#include <string_view>
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/EngineObjectGuard.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"


// A component's node and transform in one call. No state: every call asks for the transform anew.
// Unless a name ends in IfNotNull (or is HasBeenDestroyed), an empty receiver is a null-reference
// error and a destroyed one an invalid-operation error.
namespace Sorvel::ComponentExtensionMethods {

// The receiver's node, after the receiver check.
inline Platform::Node* NodeOf(const Platform::Component* self) { return EngineObjectGuard::Require(self).transform(); }

// Hierarchy.
inline Platform::Node* GetParent(const Platform::Component* self) { return NodeOf(self)->Parent(); }
// Only the receiver goes through NodeOf; parent is passed on as it is, so NodeExtensionMethods
// decides what an empty one means. A literal nullptr fits this overload and the Node one equally
// well and does not compile, so SetParentNull is the way to write that case.
inline void SetParent(const Platform::Component* self, const Platform::Component* parent) { NodeExtensionMethods::SetParent(NodeOf(self), parent); }
inline void SetParent(const Platform::Component* self, Platform::Node* parent) { NodeExtensionMethods::SetParent(NodeOf(self), parent); }
// An empty or destroyed element ends the loop with an error, and the elements before it stay under
// the new parent. An empty list does nothing, and parent is then not looked at.
template <class T>
    requires std::derived_from<T, Platform::Component>
void SetParent(const std::vector<T*>& self, const Platform::Component* parent) {
    for (T* c : self) SetParent(c, parent);
}
inline void SetParentNull(const Platform::Component* self) { NodeExtensionMethods::SetParentNull(NodeOf(self)); }
inline Platform::Node* GetChild(const Platform::Component* self, int index) { return NodeExtensionMethods::GetChild(NodeOf(self), index); }
inline Platform::Node* Find(const Platform::Component* self, std::string_view name) { return NodeOf(self)->Find(name); }
// The same lookup as Find, under a second name; a change to one needs the same change in the
// other.
inline Platform::Node* FindNode(const Platform::Component* self, std::string_view name) { return NodeOf(self)->Find(name); }
inline Platform::Node* FindDeep(const Platform::Component* self, std::string_view name, bool includeInactive = false) {
    return NodeExtensionMethods::FindDeep(NodeOf(self), name, includeInactive);
}
inline std::vector<Platform::Node*> GetChildren(const Platform::Component* self, bool includeInactive = false) {
    return NodeExtensionMethods::GetChildren(NodeOf(self), includeInactive);
}
inline std::vector<Platform::Node*> GetImmediateChildren(const Platform::Component* self) { return NodeExtensionMethods::GetImmediateChildren(NodeOf(self)); }
// Tests the parent pointer only, so a node at the top of its hierarchy gives false.
inline bool HasParent(const Platform::Component* self) { return NodeOf(self)->Parent() != nullptr; }
// Reads the count from the node, which spares building the list that GetChildren or
// GetImmediateChildren would return.
inline bool HasChild(const Platform::Component* self) { return NodeOf(self)->ChildCount() > 0; }
inline Platform::Node* GetRoot(const Platform::Component* self) { return NodeOf(self)->Root(); }
inline void MoveChildrenToGrandparent(const Platform::Component* self) { NodeExtensionMethods::MoveChildrenToGrandparent(NodeOf(self)); }
inline void SetAsFirstSibling(const Platform::Component* self) { NodeOf(self)->SetAsFirstSibling(); }
inline void SetLayer(const Platform::Component* self, int layer) { NodeExtensionMethods::SetLayer(NodeOf(self), layer); }
// The name is passed on unresolved, so an unknown layer name is dealt with in NodeExtensionMethods
// and not here.
inline void SetLayer(const Platform::Component* self, std::string_view layerName) { NodeExtensionMethods::SetLayer(NodeOf(self), layerName); }
inline void SetLayerRecursively(const Platform::Component* self, int layer) { NodeExtensionMethods::SetLayerRecursively(NodeOf(self), layer); }
inline void SetLayerRecursively(const Platform::Component* self, std::string_view layerName) {
    NodeExtensionMethods::SetLayerRecursively(NodeOf(self), layerName);
}
inline std::string GetHierarchyPath(const Platform::Component* self) { return NodeExtensionMethods::GetHierarchyPath(NodeOf(self)); }
inline glm::vec3 InverseTransformPoint(const Platform::Component* self, const glm::vec3& position) { return NodeOf(self)->InverseTransformPoint(position); }

// Activation and destruction.
inline void SetActive(const Platform::Component* self, bool value) { NodeOf(self)->SetActive(value); }
// With condition false the receiver is not looked at, so even an empty one passes without an
// error. With condition true the usual receiver errors apply.
inline void SetActiveIf(const Platform::Component* self, bool condition, bool value) {
    if (condition) SetActive(self, value);
}
// The order of the tests matters: transform() may be called only once the component is known to be
// there. The second test covers a component whose node counts as null.
inline void SetActiveIfNotNull(const Platform::Component* self, bool isActive) {
    if (!Platform::IsNull(self) && !Platform::IsNull(self->transform())) self->transform()->SetActive(isActive);
}
// A Ref is not a component pointer, so it needs its own overload. Get() yields the pointer, and
// the tests in the pointer form then decide.
template <class T>
void SetActiveIfNotNull(const Platform::Ref<T>& self, bool isActive) { SetActiveIfNotNull(self.Get(), isActive); }
inline void ToggleActive(const Platform::Component* self, bool isActive) { NodeExtensionMethods::ToggleActive(NodeOf(self), isActive); }
// Tests the component only; ToggleActive then checks the receiver again and fetches the node.
inline void ToggleActiveIfNotNull(const Platform::Component* self, bool isActive) {
    if (!Platform::IsNull(self)) ToggleActive(self, isActive);
}
template <class T>
void ToggleActiveIfNotNull(const Platform::Ref<T>& self, bool isActive) { ToggleActiveIfNotNull(self.Get(), isActive); }
// An empty pointer gives true as well, so the answer does not tell a destroyed component from one
// that was never set. The left test has to come first, because it keeps transform() from being
// called on an empty pointer.
inline bool HasBeenDestroyed(const Platform::Component* self) { return Platform::IsNull(self) || Platform::IsNull(self->transform()); }
template <class T>
bool HasBeenDestroyed(const Platform::Ref<T>& self) { return HasBeenDestroyed(self.Get()); }
// Passes the node to Platform::Destroy, not the component. Destroy further down is the form that
// passes the component alone.
inline void DestroyNode(const Platform::Component* self) { Platform::Destroy(NodeOf(self)); }
// Shares its test with HasBeenDestroyed, so an empty pointer, a destroyed component and a
// component whose node counts as null are all passed over.
inline void DestroyNodeIfNotNull(const Platform::Component* self) {
    if (!HasBeenDestroyed(self)) Platform::Destroy(self->transform());
}
template <class T>
void DestroyNodeIfNotNull(const Platform::Ref<T>& self) { DestroyNodeIfNotNull(self.Get()); }
// Entries that count as null are skipped; the list ends empty.
template <class T>
    requires std::derived_from<T, Platform::Component>
void DestroyNodeAllAndClear(std::vector<T*>& self) {
    for (T* c : self)
        if (!HasBeenDestroyed(c)) Platform::Destroy(c->transform());
    // Drops the skipped entries too, so the list keeps no pointer to a component whose node was
    // just destroyed. Copies of those pointers held elsewhere are not touched.
    self.clear();
}
template <class T>
    requires std::derived_from<T, Platform::Component>
void DestroyNodeAllAndClear(std::vector<Platform::Ref<T>>& self) {
    // Get() hands the raw pointer to the test, and the arrow is used only after the test has
    // passed.
    for (auto& c : self)
        if (!HasBeenDestroyed(c.Get())) Platform::Destroy(c->transform());
    self.clear();
}
// The guard gives back a reference, so its address is taken for the pointer that Platform::Destroy
// expects. An empty or destroyed receiver fails in the guard, before anything is destroyed.
inline void Destroy(Platform::Component* self) { Platform::Destroy(&EngineObjectGuard::Require(self)); }
inline void DestroyImmediate(Platform::Component* self) { Platform::DestroyImmediate(&EngineObjectGuard::Require(self)); }
// The node is not tested, because only the component is passed on for destruction.
inline void DestroyIfNotNull(Platform::Component* self) {
    if (!Platform::IsNull(self)) Platform::Destroy(self);
}
template <class T>
void DestroyIfNotNull(const Platform::Ref<T>& self) { DestroyIfNotNull(self.Get()); }
inline void DontDestroyOnLoad(const Platform::Component* self) { NodeExtensionMethods::DontDestroyOnLoad(NodeOf(self)); }
inline void DestroyOnLoad(const Platform::Component* self) { NodeExtensionMethods::DestroyOnLoad(NodeOf(self)); }

// Companion components.
template <class T>
T* AddComponent(const Platform::Component* self) { return NodeOf(self)->AddComponent<T>(); }
template <class T>
T* GetOrAddComponent(const Platform::Component* self) { return NodeExtensionMethods::GetOrAddComponent<T>(NodeOf(self)); }
// Looks the component up and throws the result away. A caller that needs the component afterwards
// saves a second lookup by asking the node for it directly.
template <class T>
bool HasComponent(const Platform::Component* self) { return NodeOf(self)->GetComponent<T>() != nullptr; }
// Destroys just the one T that GetComponent returns and does nothing when there is none.
// RemoveComponents is the form for all of them.
template <class T>
void RemoveComponent(const Platform::Component* self) {
    if (T* c = NodeOf(self)->GetComponent<T>()) Platform::Destroy(c);
}
// T comes first so that a caller can name it and leave the element type C to be deduced, as in
// RemoveComponent<Platform::SpriteRenderer>(list). Elements without a T are passed over.
template <class T, class C>
    requires std::derived_from<C, Platform::Component>
void RemoveComponent(const std::vector<C*>& self) {
    for (C* c : self) RemoveComponent<T>(c);
}
// The receiver is not spared: if it is itself a T, it is among its node's components and is
// destroyed with the rest.
template <class T>
void RemoveComponents(const Platform::Component* self) {
    for (T* c : NodeOf(self)->GetComponents<T>()) Platform::Destroy(c);
}
// component is written in both cases and becomes nullptr when nothing is found, so a value from an
// earlier call does not survive. The false passed on leaves inactive nodes out of the search.
template <class T>
bool TryGetComponentInChildren(const Platform::Component* self, T*& component) {
    component = NodeOf(self)->GetComponentInChildren<T>(false);
    return component != nullptr;
}
// includeInactive has no default here, unlike in FindDeep and GetChildren, so each caller must
// choose.
template <class T>
std::vector<T*> GetComponentsInChildrenWithoutSelf(const Platform::Component* self, bool includeInactive) {
    return NodeExtensionMethods::GetComponentsInChildrenWithoutSelf<T>(NodeOf(self), includeInactive);
}
// Sprite and line renderers below the node (inactive included, own node excluded) show only inside masks.
void SetMaskInteractionInChildrenWithoutSelfIncludeInactive(const Platform::Component* self);

// The candidate nearest to component on the local x-y plane, strictly closer than maxDistance;
// a tie keeps the earlier one.
template <class T2, class T1>
    requires std::derived_from<T2, Platform::Component> && std::derived_from<T1, Platform::Component>
T2* FindClosestByLocalPosition(const std::vector<T2*>& self, const T1* component, float maxDistance) {
    // Local positions are compared as plain numbers, with no conversion between parents, so the
    // distances mean something only when component and the candidates share one parent or equally
    // placed ones.
    glm::vec3 origin = NodeOf(component)->LocalPosition();
    T2* best = nullptr;
    // Starting from infinity lets the first candidate pass the best-so-far test, so that only
    // maxDistance can turn it down.
    float bestDistance = std::numeric_limits<float>::infinity();
    for (T2* candidate : self) {
        glm::vec3 p = NodeOf(candidate)->LocalPosition();
        // z is left out: offsets of 3 in x and 4 in y give 5 whatever the depth.
        float d = std::hypot(p.x - origin.x, p.y - origin.y);
        // With maxDistance 4, distances 5, 3, 3 select the second candidate: 5 is too far, and the
        // last 3 is not less than the best. If component is itself in the list it has distance 0
        // and wins over any candidate further away. A NaN distance fails both tests.
        if (d < bestDistance && d < maxDistance) {
            best = candidate;
            bestDistance = d;
        }
    }
    // Still nullptr when the list is empty or nothing is near enough, including any maxDistance of
    // 0 or less.
    return best;
}
// Entry i belongs to element i, since no element is skipped; an empty one raises an error and no
// list is returned. The result fits the SetLocalPosition form that takes a list of positions, so a
// layout can be saved and put back.
template <class T>
    requires std::derived_from<T, Platform::Component>
std::vector<glm::vec2> GetLocalPositions2D(const std::vector<T*>& self) {
    std::vector<glm::vec2> out;
    out.reserve(self.size());
    for (T* c : self) {
        glm::vec3 p = NodeOf(c)->LocalPosition();
        out.emplace_back(p.x, p.y);
    }
    return out;
}
// Keeps the index of each element, so the result can be handed back to the SetLocalPositionX form
// that takes a list of values.
template <class T>
    requires std::derived_from<T, Platform::Component>
std::vector<float> GetLocalPositionXs(const std::vector<T*>& self) {
    std::vector<float> out;
    out.reserve(self.size());
    for (T* c : self) out.push_back(NodeOf(c)->LocalPosition().x);
    return out;
}

// World position.
inline glm::vec3 GetPosition(const Platform::Component* self) { return NodeExtensionMethods::GetPosition(NodeOf(self)); }
// Each axis getter checks the receiver and fetches the node again. Code that needs several axes
// does this once by calling GetPosition and reading its fields.
inline float GetPositionX(const Platform::Component* self) { return NodeExtensionMethods::GetPositionX(NodeOf(self)); }
inline float GetPositionY(const Platform::Component* self) { return NodeExtensionMethods::GetPositionY(NodeOf(self)); }
inline float GetPositionZ(const Platform::Component* self) { return NodeExtensionMethods::GetPositionZ(NodeOf(self)); }
inline void ResetPosition(const Platform::Component* self) { NodeExtensionMethods::ResetPosition(NodeOf(self)); }
// Three single-axis calls resolve the node three times; the form of SetPosition with x, y and z
// does it once.
inline void SetPositionX(const Platform::Component* self, float x) { NodeExtensionMethods::SetPositionX(NodeOf(self), x); }
inline void SetPositionY(const Platform::Component* self, float y) { NodeExtensionMethods::SetPositionY(NodeOf(self), y); }
inline void SetPositionZ(const Platform::Component* self, float z) { NodeExtensionMethods::SetPositionZ(NodeOf(self), z); }
// The forms with two values carry no z. What happens to z is settled by the NodeExtensionMethods
// overload they reach, so look there before changing one of these calls.
inline void SetPosition(const Platform::Component* self, const glm::vec2& v) { NodeExtensionMethods::SetPosition(NodeOf(self), v); }
inline void SetPosition(const Platform::Component* self, float x, float y) { NodeExtensionMethods::SetPosition(NodeOf(self), x, y); }
inline void SetPosition(const Platform::Component* self, const glm::vec3& v) { NodeExtensionMethods::SetPosition(NodeOf(self), v); }
inline void SetPosition(const Platform::Component* self, float x, float y, float z) { NodeExtensionMethods::SetPosition(NodeOf(self), x, y, z); }
// The amount is passed on unchanged, without any range check here.
inline void AddPositionX(const Platform::Component* self, float x) { NodeExtensionMethods::AddPositionX(NodeOf(self), x); }
inline void AddPositionY(const Platform::Component* self, float y) { NodeExtensionMethods::AddPositionY(NodeOf(self), y); }
inline void AddPositionZ(const Platform::Component* self, float z) { NodeExtensionMethods::AddPositionZ(NodeOf(self), z); }
inline void AddPosition(const Platform::Component* self, const glm::vec2& v) { NodeExtensionMethods::AddPosition(NodeOf(self), v); }
inline void AddPosition(const Platform::Component* self, float x, float y) { NodeExtensionMethods::AddPosition(NodeOf(self), x, y); }
inline void AddPosition(const Platform::Component* self, const glm::vec3& v) { NodeExtensionMethods::AddPosition(NodeOf(self), v); }
inline void AddPosition(const Platform::Component* self, float x, float y, float z) { NodeExtensionMethods::AddPosition(NodeOf(self), x, y, z); }

// Local position.
inline glm::vec3 GetLocalPosition(const Platform::Component* self) { return NodeExtensionMethods::GetLocalPosition(NodeOf(self)); }
// The local functions have the same signatures as the world ones above. A line that named the
// world call by mistake would still compile, so compare both names when adding or copying one.
inline float GetLocalPositionX(const Platform::Component* self) { return NodeExtensionMethods::GetLocalPositionX(NodeOf(self)); }
inline float GetLocalPositionY(const Platform::Component* self) { return NodeExtensionMethods::GetLocalPositionY(NodeOf(self)); }
inline float GetLocalPositionZ(const Platform::Component* self) { return NodeExtensionMethods::GetLocalPositionZ(NodeOf(self)); }
inline void ResetLocalPosition(const Platform::Component* self) { NodeExtensionMethods::ResetLocalPosition(NodeOf(self)); }
// The overloads of SetLocalPositionX further down, for another component, for a list and for a
// list of values, all end in this one, so a change here reaches them.
inline void SetLocalPositionX(const Platform::Component* self, float x) { NodeExtensionMethods::SetLocalPositionX(NodeOf(self), x); }
// ResetLocalPositionY, the conditional forms and the component and list overloads for y all end
// here.
inline void SetLocalPositionY(const Platform::Component* self, float y) { NodeExtensionMethods::SetLocalPositionY(NodeOf(self), y); }
inline void SetLocalPositionZ(const Platform::Component* self, float z) { NodeExtensionMethods::SetLocalPositionZ(NodeOf(self), z); }
// Both list overloads of SetLocalPosition use this form for each element.
inline void SetLocalPosition(const Platform::Component* self, const glm::vec2& v) { NodeExtensionMethods::SetLocalPosition(NodeOf(self), v); }
inline void SetLocalPosition(const Platform::Component* self, float x, float y) { NodeExtensionMethods::SetLocalPosition(NodeOf(self), x, y); }
inline void SetLocalPosition(const Platform::Component* self, const glm::vec3& v) { NodeExtensionMethods::SetLocalPosition(NodeOf(self), v); }
inline void SetLocalPosition(const Platform::Component* self, float x, float y, float z) { NodeExtensionMethods::SetLocalPosition(NodeOf(self), x, y, z); }
inline void AddLocalPositionX(const Platform::Component* self, float x) { NodeExtensionMethods::AddLocalPositionX(NodeOf(self), x); }
inline void AddLocalPositionY(const Platform::Component* self, float y) { NodeExtensionMethods::AddLocalPositionY(NodeOf(self), y); }
inline void AddLocalPositionZ(const Platform::Component* self, float z) { NodeExtensionMethods::AddLocalPositionZ(NodeOf(self), z); }
inline void AddLocalPosition(const Platform::Component* self, const glm::vec2& v) { NodeExtensionMethods::AddLocalPosition(NodeOf(self), v); }
inline void AddLocalPosition(const Platform::Component* self, float x, float y) { NodeExtensionMethods::AddLocalPosition(NodeOf(self), x, y); }
inline void AddLocalPosition(const Platform::Component* self, const glm::vec3& v) { NodeExtensionMethods::AddLocalPosition(NodeOf(self), v); }
inline void AddLocalPosition(const Platform::Component* self, float x, float y, float z) { NodeExtensionMethods::AddLocalPosition(NodeOf(self), x, y, z); }

// World Euler angles; the Add forms rotate about the world axis.
inline glm::vec3 GetEulerAngles(const Platform::Component* self) { return NodeExtensionMethods::GetEulerAngles(NodeOf(self)); }
inline float GetEulerAnglesX(const Platform::Component* self) { return NodeExtensionMethods::GetEulerAnglesX(NodeOf(self)); }
inline float GetEulerAnglesY(const Platform::Component* self) { return NodeExtensionMethods::GetEulerAnglesY(NodeOf(self)); }
inline float GetEulerAnglesZ(const Platform::Component* self) { return NodeExtensionMethods::GetEulerAnglesZ(NodeOf(self)); }
inline void ResetEulerAngles(const Platform::Component* self) { NodeExtensionMethods::ResetEulerAngles(NodeOf(self)); }
// The setters and Add forms for a single axis say EulerAngle, while the getters and the
// whole-vector forms say EulerAngles.
inline void SetEulerAngleX(const Platform::Component* self, float x) { NodeExtensionMethods::SetEulerAngleX(NodeOf(self), x); }
inline void SetEulerAngleY(const Platform::Component* self, float y) { NodeExtensionMethods::SetEulerAngleY(NodeOf(self), y); }
inline void SetEulerAngleZ(const Platform::Component* self, float z) { NodeExtensionMethods::SetEulerAngleZ(NodeOf(self), z); }
inline void SetEulerAngles(const Platform::Component* self, const glm::vec3& v) { NodeExtensionMethods::SetEulerAngles(NodeOf(self), v); }
inline void SetEulerAngles(const Platform::Component* self, float x, float y, float z) { NodeExtensionMethods::SetEulerAngles(NodeOf(self), x, y, z); }
// Turns about different axes do not commute, so adding x and then y generally ends in another
// orientation than adding y and then x.
inline void AddEulerAngleX(const Platform::Component* self, float x) { NodeExtensionMethods::AddEulerAngleX(NodeOf(self), x); }
inline void AddEulerAngleY(const Platform::Component* self, float y) { NodeExtensionMethods::AddEulerAngleY(NodeOf(self), y); }
inline void AddEulerAngleZ(const Platform::Component* self, float z) { NodeExtensionMethods::AddEulerAngleZ(NodeOf(self), z); }

// Local Euler angles; the Add forms rotate about the node's own axis.
inline glm::vec3 GetLocalEulerAngles(const Platform::Component* self) { return NodeExtensionMethods::GetLocalEulerAngles(NodeOf(self)); }
inline float GetLocalEulerAnglesX(const Platform::Component* self) { return NodeExtensionMethods::GetLocalEulerAnglesX(NodeOf(self)); }
inline float GetLocalEulerAnglesY(const Platform::Component* self) { return NodeExtensionMethods::GetLocalEulerAnglesY(NodeOf(self)); }
inline float GetLocalEulerAnglesZ(const Platform::Component* self) { return NodeExtensionMethods::GetLocalEulerAnglesZ(NodeOf(self)); }
inline void ResetLocalEulerAngles(const Platform::Component* self) { NodeExtensionMethods::ResetLocalEulerAngles(NodeOf(self)); }
inline void SetLocalEulerAngleX(const Platform::Component* self, float x) { NodeExtensionMethods::SetLocalEulerAngleX(NodeOf(self), x); }
inline void SetLocalEulerAngleY(const Platform::Component* self, float y) { NodeExtensionMethods::SetLocalEulerAngleY(NodeOf(self), y); }
// Both list forms of SetLocalEulerAngleZ call this one for each element.
inline void SetLocalEulerAngleZ(const Platform::Component* self, float z) { NodeExtensionMethods::SetLocalEulerAngleZ(NodeOf(self), z); }
inline void SetLocalEulerAngles(const Platform::Component* self, const glm::vec3& v) { NodeExtensionMethods::SetLocalEulerAngles(NodeOf(self), v); }
inline void SetLocalEulerAngles(const Platform::Component* self, float x, float y, float z) { NodeExtensionMethods::SetLocalEulerAngles(NodeOf(self), x, y, z); }
// x and y from the integers, z kept.
inline void SetLocalEulerAngles(const Platform::Component* self, const glm::ivec2& eulerAngles) { NodeExtensionMethods::SetLocalEulerAngles(NodeOf(self), eulerAngles); }
// The node's own axes turn with it, so a y turn added after an x turn goes about the already
// tilted y axis. The order of these calls therefore matters.
inline void AddLocalEulerAngleX(const Platform::Component* self, float x) { NodeExtensionMethods::AddLocalEulerAngleX(NodeOf(self), x); }
inline void AddLocalEulerAngleY(const Platform::Component* self, float y) { NodeExtensionMethods::AddLocalEulerAngleY(NodeOf(self), y); }
inline void AddLocalEulerAngleZ(const Platform::Component* self, float z) { NodeExtensionMethods::AddLocalEulerAngleZ(NodeOf(self), z); }

// Local scale.
inline glm::vec3 GetLocalScale(const Platform::Component* self) { return NodeExtensionMethods::GetLocalScale(NodeOf(self)); }
inline float GetLocalScaleX(const Platform::Component* self) { return NodeExtensionMethods::GetLocalScaleX(NodeOf(self)); }
inline float GetLocalScaleY(const Platform::Component* self) { return NodeExtensionMethods::GetLocalScaleY(NodeOf(self)); }
inline float GetLocalScaleZ(const Platform::Component* self) { return NodeExtensionMethods::GetLocalScaleZ(NodeOf(self)); }
inline void ResetLocalScale(const Platform::Component* self) { NodeExtensionMethods::ResetLocalScale(NodeOf(self)); }
inline void SetLocalScaleX(const Platform::Component* self, float x) { NodeExtensionMethods::SetLocalScaleX(NodeOf(self), x); }
inline void SetLocalScaleY(const Platform::Component* self, float y) { NodeExtensionMethods::SetLocalScaleY(NodeOf(self), y); }
inline void SetLocalScaleZ(const Platform::Component* self, float z) { NodeExtensionMethods::SetLocalScaleZ(NodeOf(self), z); }
inline void SetLocalScale(const Platform::Component* self, const glm::vec2& v) { NodeExtensionMethods::SetLocalScale(NodeOf(self), v); }
// The one-number form of SetLocalScale and SetLocalScale0 both come through here, and with them
// the list forms.
inline void SetLocalScale(const Platform::Component* self, float x, float y) { NodeExtensionMethods::SetLocalScale(NodeOf(self), x, y); }
inline void SetLocalScale(const Platform::Component* self, const glm::vec3& v) { NodeExtensionMethods::SetLocalScale(NodeOf(self), v); }
inline void SetLocalScale(const Platform::Component* self, float x, float y, float z) { NodeExtensionMethods::SetLocalScale(NodeOf(self), x, y, z); }
inline void AddLocalScaleX(const Platform::Component* self, float x) { NodeExtensionMethods::AddLocalScaleX(NodeOf(self), x); }
inline void AddLocalScaleY(const Platform::Component* self, float y) { NodeExtensionMethods::AddLocalScaleY(NodeOf(self), y); }
inline void AddLocalScaleZ(const Platform::Component* self, float z) { NodeExtensionMethods::AddLocalScaleZ(NodeOf(self), z); }
inline void AddLocalScale(const Platform::Component* self, const glm::vec2& v) { NodeExtensionMethods::AddLocalScale(NodeOf(self), v); }
inline void AddLocalScale(const Platform::Component* self, float x, float y) { NodeExtensionMethods::AddLocalScale(NodeOf(self), x, y); }
inline void AddLocalScale(const Platform::Component* self, const glm::vec3& v) { NodeExtensionMethods::AddLocalScale(NodeOf(self), v); }
inline void AddLocalScale(const Platform::Component* self, float x, float y, float z) { NodeExtensionMethods::AddLocalScale(NodeOf(self), x, y, z); }


// Forms only components have.
inline void ResetLocalPositionY(const Platform::Component* self) { SetLocalPositionY(self, 0.0f); }
// The condition is tested before the receiver, so a false condition lets an empty or destroyed
// receiver pass without an error.
inline void ResetLocalPositionYIf(const Platform::Component* self, bool condition) {
    if (condition) ResetLocalPositionY(self);
}
// As with ResetLocalPositionYIf, the receiver is checked only when the condition holds.
inline void SetLocalPositionYIf(const Platform::Component* self, bool condition, float y) {
    if (condition) SetLocalPositionY(self, y);
}
// x and y both = xy, z kept.
inline void SetLocalScale(const Platform::Component* self, float xy) { SetLocalScale(self, xy, xy); }
// The earlier scale is not kept anywhere, so a caller that wants to restore it must read it first.
inline void SetLocalScale0(const Platform::Component* self) { SetLocalScale(self, 0.0f, 0.0f); }
// Copies the world x of another component. The argument is worked out before the inner call
// starts, so component is checked first, and an error from either side comes before any change.
template <class C>
    requires std::derived_from<C, Platform::Component>
void SetPositionX(const Platform::Component* self, const C* component) {
    SetPositionX(self, NodeOf(component)->Position().x);
}
// The number is copied as it stands, with no conversion between parents: two nodes with equal
// local x under differently placed parents still lie at different world positions.
template <class C>
    requires std::derived_from<C, Platform::Component>
void SetLocalPositionX(const Platform::Component* self, const C* component) {
    SetLocalPositionX(self, NodeOf(component)->LocalPosition().x);
}
// Reads y in the other component's local space, with the same limit on different parents as the x
// form.
template <class C>
    requires std::derived_from<C, Platform::Component>
void SetLocalPositionY(const Platform::Component* self, const C* component) {
    SetLocalPositionY(self, NodeOf(component)->LocalPosition().y);
}
// Passes the whole vector on, so z is copied too, unlike in the forms that take two values.
template <class C>
    requires std::derived_from<C, Platform::Component>
void SetLocalPosition(const Platform::Component* self, const C* component) {
    SetLocalPosition(self, NodeOf(component)->LocalPosition());
}

// List forms: index order; a second list shorter than the receiver is an index-out-of-range error
// at the first missing index, after the earlier elements changed.
namespace Detail {
// Turns a short list into an exception where plain indexing would be undefined. It returns a copy,
// which also suits std::vector<bool>, whose elements cannot be referred to as real bools. The
// namespace must stay above the templates that use it, because the qualified name is looked up
// where they are defined.
template <class V>
typename V::value_type At(const V& list, size_t i) {
    if (i >= list.size()) throw Platform::IndexOutOfRangeException();
    return list[i];
}
}  // namespace Detail

// The inner call picks the component overload: this template needs a vector, and c is a single
// pointer.
template <class T>
    requires std::derived_from<T, Platform::Component>
void ResetLocalPosition(const std::vector<T*>& self) {
    for (T* c : self) ResetLocalPosition(c);
}
template <class T>
    requires std::derived_from<T, Platform::Component>
void SetLocalPosition(const std::vector<T*>& self, const glm::vec2& localPosition) {
    for (T* c : self) SetLocalPosition(c, localPosition);
}
template <class T>
    requires std::derived_from<T, Platform::Component>
void SetLocalPosition(const std::vector<T*>& self, const std::vector<glm::vec2>& localPositions) {
    // With three elements and two positions, elements 0 and 1 are moved and index 2 throws. At
    // runs before the inner call, so the element without a position is not touched. Surplus
    // positions are ignored, and an empty receiver list never reads the second list.
    for (size_t i = 0; i < self.size(); ++i) SetLocalPosition(self[i], Detail::At(localPositions, i));
}
template <class T>
    requires std::derived_from<T, Platform::Component>
void SetLocalPositionX(const std::vector<T*>& self, float x) {
    for (T* c : self) SetLocalPositionX(c, x);
}
template <class T>
    requires std::derived_from<T, Platform::Component>
void SetLocalPositionX(const std::vector<T*>& self, const std::vector<float>& x) {
    // The value copied out by At is a float, so the call goes to the single-value form. Lengths
    // are treated as in SetLocalPosition with a list.
    for (size_t i = 0; i < self.size(); ++i) SetLocalPositionX(self[i], Detail::At(x, i));
}
template <class T>
    requires std::derived_from<T, Platform::Component>
void SetLocalPositionY(const std::vector<T*>& self, float y) {
    for (T* c : self) SetLocalPositionY(c, y);
}
// The same offset goes to every element, and an element listed twice receives it twice.
template <class T>
    requires std::derived_from<T, Platform::Component>
void AddLocalPosition(const std::vector<T*>& self, const glm::vec2& v) {
    for (T* c : self) AddLocalPosition(c, v);
}
// Repeats count here as well, unlike in the setters, where setting the same value again changes
// nothing.
template <class T>
    requires std::derived_from<T, Platform::Component>
void AddLocalPositionX(const std::vector<T*>& self, float x) {
    for (T* c : self) AddLocalPositionX(c, x);
}
template <class T>
    requires std::derived_from<T, Platform::Component>
void SetLocalEulerAngleZ(const std::vector<T*>& self, float z) {
    for (T* c : self) SetLocalEulerAngleZ(c, z);
}
template <class T>
    requires std::derived_from<T, Platform::Component>
void SetLocalEulerAngleZ(const std::vector<T*>& self, const std::vector<int>& z) {
    // The angles are whole numbers in the list and are converted to float, so 90 becomes 90.0f.
    // Integers beyond 2^24 in size may be rounded by this.
    for (size_t i = 0; i < self.size(); ++i) SetLocalEulerAngleZ(self[i], static_cast<float>(Detail::At(z, i)));
}
template <class T>
    requires std::derived_from<T, Platform::Component>
void SetLocalScale(const std::vector<T*>& self, float xy) {
    for (T* c : self) SetLocalScale(c, xy);
}
// Handles a list of lists, group by group. Empty groups are passed over, and an empty or destroyed
// element stops the whole run, not just its own group.
template <class T>
    requires std::derived_from<T, Platform::Component>
void SetLocalScale(const std::vector<std::vector<T*>>& self, float xy) {
    for (const auto& inner : self)
        for (T* c : inner) SetLocalScale(c, xy);
}

}  // namespace Sorvel::ComponentExtensionMethods
