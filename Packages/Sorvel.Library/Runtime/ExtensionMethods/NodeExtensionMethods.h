#pragma once
#include <string>
#include <string_view>
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/EngineObjectGuard.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Node.h"

// Hierarchy, activation, destruction, companion components and the transform channels of a node.
// Unless a name ends in IfNotNull, an empty receiver is a null-reference error and a destroyed one
// an invalid-operation error.
namespace Sorvel::NodeExtensionMethods {

// Companion components.
template <class T>
T* GetOrAddComponent(Platform::Node* self) {
    auto& node = EngineObjectGuard::Require(self);
    T* found = node.GetComponent<T>();
    if (!Platform::IsNull(found)) return found;
    return node.AddComponent<T>();
}
template <class T>
bool HasComponent(Platform::Node* self) {
    return EngineObjectGuard::Require(self).GetComponent<T>() != nullptr;
}
template <class T>
void RemoveComponentImmediate(Platform::Node* self) {
    if (T* c = EngineObjectGuard::Require(self).GetComponent<T>()) Platform::DestroyImmediate(c);
}
// Every T below the node (engine search order), the node's own components left out.
template <class T>
std::vector<T*> GetComponentsInChildrenWithoutSelf(Platform::Node* self, bool includeInactive) {
    auto& node = EngineObjectGuard::Require(self);
    std::vector<T*> out;
    for (T* t : node.GetComponentsInChildren<T>(includeInactive)) {
        const auto* c = dynamic_cast<const Platform::Component*>(t);
        if (c && c->GetNode() != &node) out.push_back(t);
    }
    return out;
}
template <class T>
void SetEnabledInChildrenWithoutSelfIncludeInactive(Platform::Node* self, bool enabled) {
    for (T* t : GetComponentsInChildrenWithoutSelf<T>(self, true)) t->SetEnabled(enabled);
}

// Hierarchy.
Platform::Node* GetParent(Platform::Node* self);
// A parent that counts as null moves the node to the scene root; world placement is kept.
void SetParent(Platform::Node* self, const Platform::Component* parent);
void SetParent(Platform::Node* self, Platform::Node* parent);
void SetParent(const std::vector<Platform::Node*>& self, const Platform::Component* parent);
void SetParentNull(Platform::Node* self);
Platform::Node* GetChild(Platform::Node* self, int index);
Platform::Node* Find(Platform::Node* self, std::string_view name);
Platform::Node* FindNode(Platform::Node* self, std::string_view name);
// The first node from self down (depth first, self included) with exactly this name.
Platform::Node* FindDeep(Platform::Node* self, std::string_view name, bool includeInactive = false);
// Every node below self, all depths, engine search order.
std::vector<Platform::Node*> GetChildren(Platform::Node* self, bool includeInactive = false);
std::vector<Platform::Node*> GetImmediateChildren(Platform::Node* self);
bool HasParent(Platform::Node* self);
bool HasChild(Platform::Node* self);
Platform::Node* GetRoot(Platform::Node* self);
// An index outside 0 to 31 (as an undefined name gives) is an argument-out-of-range error.
void SetLayer(Platform::Node* self, int layer);
void SetLayer(Platform::Node* self, std::string_view layerName);
void SetLayerRecursively(Platform::Node* self, int layer);
void SetLayerRecursively(Platform::Node* self, std::string_view layerName);
std::string GetHierarchyPath(Platform::Node* self);
// Moves the direct children, in order, to the node's parent (or the scene root), after its children.
void MoveChildrenToGrandparent(Platform::Node* self);
// A node at the scene root stays where it is.
void MoveToGrandparent(Platform::Node* self);
void MoveToGrandparent(const std::vector<Platform::Node*>& self);
glm::vec3 InverseTransformPoint(Platform::Node* self, const glm::vec3& position);

// Activation and destruction.
void SetActive(Platform::Node* self, bool value);
void SetActiveIfNotNull(Platform::Node* self, bool isActive);
void SetActiveIfNotNull(const Platform::Ref<Platform::Node>& self, bool isActive);
void SetActiveEditorOnly(Platform::Node* self, bool isActive);
// Passes the node once through the opposite state, so enable and disable callbacks run.
void ToggleActive(Platform::Node* self, bool isActive);
void ToggleActiveIfNotNull(Platform::Node* self, bool isActive);
void ToggleActiveIfNotNull(const Platform::Ref<Platform::Node>& self, bool isActive);
void Destroy(Platform::Node* self);
void DestroyIfNotNull(Platform::Node* self);
void DestroyIfNotNull(const Platform::Ref<Platform::Node>& self);
void DestroyImmediate(Platform::Node* self);
void DontDestroyOnLoad(Platform::Node* self);
// Moves a root node into the active scene, so that it unloads with it again.
void DestroyOnLoad(Platform::Node* self);
inline void RemoveCloneSuffixInEditor(Platform::Node* /*self*/) {}

// World position.
glm::vec3 GetPosition(Platform::Node* self);
float GetPositionX(Platform::Node* self);
float GetPositionY(Platform::Node* self);
float GetPositionZ(Platform::Node* self);
void ResetPosition(Platform::Node* self);
void SetPositionX(Platform::Node* self, float x);
void SetPositionY(Platform::Node* self, float y);
void SetPositionZ(Platform::Node* self, float z);
void SetPosition(Platform::Node* self, const glm::vec2& v);
void SetPosition(Platform::Node* self, float x, float y);
void SetPosition(Platform::Node* self, const glm::vec3& v);
void SetPosition(Platform::Node* self, float x, float y, float z);
void AddPositionX(Platform::Node* self, float x);
void AddPositionY(Platform::Node* self, float y);
void AddPositionZ(Platform::Node* self, float z);
void AddPosition(Platform::Node* self, const glm::vec2& v);
void AddPosition(Platform::Node* self, float x, float y);
void AddPosition(Platform::Node* self, const glm::vec3& v);
void AddPosition(Platform::Node* self, float x, float y, float z);

// Local position.
glm::vec3 GetLocalPosition(Platform::Node* self);
float GetLocalPositionX(Platform::Node* self);
float GetLocalPositionY(Platform::Node* self);
float GetLocalPositionZ(Platform::Node* self);
void ResetLocalPosition(Platform::Node* self);
void SetLocalPositionX(Platform::Node* self, float x);
void SetLocalPositionY(Platform::Node* self, float y);
void SetLocalPositionZ(Platform::Node* self, float z);
void SetLocalPosition(Platform::Node* self, const glm::vec2& v);
void SetLocalPosition(Platform::Node* self, float x, float y);
void SetLocalPosition(Platform::Node* self, const glm::vec3& v);
void SetLocalPosition(Platform::Node* self, float x, float y, float z);
void AddLocalPositionX(Platform::Node* self, float x);
void AddLocalPositionY(Platform::Node* self, float y);
void AddLocalPositionZ(Platform::Node* self, float z);
void AddLocalPosition(Platform::Node* self, const glm::vec2& v);
void AddLocalPosition(Platform::Node* self, float x, float y);
void AddLocalPosition(Platform::Node* self, const glm::vec3& v);
void AddLocalPosition(Platform::Node* self, float x, float y, float z);

// World Euler angles; the Add forms rotate about the world axis.
glm::vec3 GetEulerAngles(Platform::Node* self);
float GetEulerAnglesX(Platform::Node* self);
float GetEulerAnglesY(Platform::Node* self);
float GetEulerAnglesZ(Platform::Node* self);
void ResetEulerAngles(Platform::Node* self);
void SetEulerAngleX(Platform::Node* self, float x);
void SetEulerAngleY(Platform::Node* self, float y);
void SetEulerAngleZ(Platform::Node* self, float z);
void SetEulerAngles(Platform::Node* self, const glm::vec3& v);
void SetEulerAngles(Platform::Node* self, float x, float y, float z);
void AddEulerAngleX(Platform::Node* self, float x);
void AddEulerAngleY(Platform::Node* self, float y);
void AddEulerAngleZ(Platform::Node* self, float z);

// Local Euler angles; the Add forms rotate about the node's own axis.
glm::vec3 GetLocalEulerAngles(Platform::Node* self);
float GetLocalEulerAnglesX(Platform::Node* self);
float GetLocalEulerAnglesY(Platform::Node* self);
float GetLocalEulerAnglesZ(Platform::Node* self);
void ResetLocalEulerAngles(Platform::Node* self);
void SetLocalEulerAngleX(Platform::Node* self, float x);
void SetLocalEulerAngleY(Platform::Node* self, float y);
void SetLocalEulerAngleZ(Platform::Node* self, float z);
void SetLocalEulerAngles(Platform::Node* self, const glm::vec3& v);
void SetLocalEulerAngles(Platform::Node* self, float x, float y, float z);
// x and y from the integers, z kept.
void SetLocalEulerAngles(Platform::Node* self, const glm::ivec2& eulerAngles);
void SetLocalEulerAngles(const std::vector<Platform::Node*>& self, const std::vector<glm::ivec2>& eulerAngles);
void AddLocalEulerAngleX(Platform::Node* self, float x);
void AddLocalEulerAngleY(Platform::Node* self, float y);
void AddLocalEulerAngleZ(Platform::Node* self, float z);

// Local scale.
glm::vec3 GetLocalScale(Platform::Node* self);
float GetLocalScaleX(Platform::Node* self);
float GetLocalScaleY(Platform::Node* self);
float GetLocalScaleZ(Platform::Node* self);
void ResetLocalScale(Platform::Node* self);
void SetLocalScaleX(Platform::Node* self, float x);
void SetLocalScaleY(Platform::Node* self, float y);
void SetLocalScaleZ(Platform::Node* self, float z);
void SetLocalScale(Platform::Node* self, const glm::vec2& v);
void SetLocalScale(Platform::Node* self, float x, float y);
void SetLocalScale(Platform::Node* self, const glm::vec3& v);
void SetLocalScale(Platform::Node* self, float x, float y, float z);
void AddLocalScaleX(Platform::Node* self, float x);
void AddLocalScaleY(Platform::Node* self, float y);
void AddLocalScaleZ(Platform::Node* self, float z);
void AddLocalScale(Platform::Node* self, const glm::vec2& v);
void AddLocalScale(Platform::Node* self, float x, float y);
void AddLocalScale(Platform::Node* self, const glm::vec3& v);
void AddLocalScale(Platform::Node* self, float x, float y, float z);

}  // namespace Sorvel::NodeExtensionMethods
