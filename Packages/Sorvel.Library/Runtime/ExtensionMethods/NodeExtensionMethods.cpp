#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include <string>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/LayerNames.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/SceneManager.h"

namespace Sorvel::NodeExtensionMethods {
namespace {

Platform::Node& N(Platform::Node* self) { return EngineObjectGuard::Require(self); }

// Read-modify-write of one channel: read the whole vector, change it, write it back once.
template <class F>
void EditPosition(Platform::Node* self, F f) {
    auto& n = N(self);
    glm::vec3 v = n.Position();
    f(v);
    n.SetPosition(v);
}
template <class F>
void EditLocalPosition(Platform::Node* self, F f) {
    auto& n = N(self);
    glm::vec3 v = n.LocalPosition();
    f(v);
    n.SetLocalPosition(v);
}
template <class F>
void EditEulerAngles(Platform::Node* self, F f) {
    auto& n = N(self);
    glm::vec3 v = n.EulerAngles();
    f(v);
    n.SetEulerAngles(v);
}
template <class F>
void EditLocalEulerAngles(Platform::Node* self, F f) {
    auto& n = N(self);
    glm::vec3 v = n.LocalEulerAngles();
    f(v);
    n.SetLocalEulerAngles(v);
}
template <class F>
void EditLocalScale(Platform::Node* self, F f) {
    auto& n = N(self);
    glm::vec3 v = n.LocalScale();
    f(v);
    n.SetLocalScale(v);
}

void CheckLayer(int layer) {
    if (layer < 0 || layer >= 32) throw Platform::ArgumentOutOfRangeException("A layer must be 0 to 31: " + std::to_string(layer));
}

void SetLayerRecursivelyUnchecked(Platform::Node& n, int layer) {
    n.SetLayer(layer);
    for (int i = 0; i < n.ChildCount(); ++i) SetLayerRecursivelyUnchecked(*n.GetChild(i), layer);
}

void MoveUnder(Platform::Node& n, Platform::Node* parent) {
    if (parent) n.SetParent(parent, true);
    else if (n.Parent()) n.SetParent(nullptr, true);
    else n.SetAsLastSibling();
}

}  // namespace

Platform::Node* GetParent(Platform::Node* self) { return N(self).Parent(); }

void SetParent(Platform::Node* self, const Platform::Component* parent) {
    SetParent(self, Platform::IsNull(parent) ? nullptr : parent->transform());
}

void SetParent(Platform::Node* self, Platform::Node* parent) {
    N(self).SetParent(Platform::IsNull(parent) ? nullptr : parent, true);
}

void SetParent(const std::vector<Platform::Node*>& self, const Platform::Component* parent) {
    for (Platform::Node* n : self) SetParent(n, parent);
}

void SetParentNull(Platform::Node* self) { N(self).SetParent(nullptr, true); }

Platform::Node* GetChild(Platform::Node* self, int index) {
    auto& n = N(self);
    if (index < 0 || index >= n.ChildCount()) throw Platform::ArgumentOutOfRangeException("Child index out of range: " + std::to_string(index));
    return n.GetChild(index);
}

Platform::Node* Find(Platform::Node* self, std::string_view name) { return N(self).Find(name); }
Platform::Node* FindNode(Platform::Node* self, std::string_view name) { return N(self).Find(name); }

Platform::Node* FindDeep(Platform::Node* self, std::string_view name, bool includeInactive) {
    Platform::Node* found = nullptr;
    N(self).VisitDepthFirst(includeInactive, [&](const Platform::Node& n) {
        if (n.Name() != name) return false;
        found = const_cast<Platform::Node*>(&n);
        return true;
    });
    return found;
}

std::vector<Platform::Node*> GetChildren(Platform::Node* self, bool includeInactive) {
    auto& root = N(self);
    std::vector<Platform::Node*> out;
    root.VisitDepthFirst(includeInactive, [&](const Platform::Node& n) {
        if (&n != &root) out.push_back(const_cast<Platform::Node*>(&n));
        return false;
    });
    return out;
}

std::vector<Platform::Node*> GetImmediateChildren(Platform::Node* self) {
    auto& n = N(self);
    std::vector<Platform::Node*> out;
    out.reserve(n.ChildCount());
    for (int i = 0; i < n.ChildCount(); ++i) out.push_back(n.GetChild(i));
    return out;
}

bool HasParent(Platform::Node* self) { return N(self).Parent() != nullptr; }
bool HasChild(Platform::Node* self) { return N(self).ChildCount() > 0; }
Platform::Node* GetRoot(Platform::Node* self) { return N(self).Root(); }

void SetLayer(Platform::Node* self, int layer) {
    auto& n = N(self);
    CheckLayer(layer);
    n.SetLayer(layer);
}

void SetLayer(Platform::Node* self, std::string_view layerName) { SetLayer(self, LayerNames::NameToLayer(layerName)); }

void SetLayerRecursively(Platform::Node* self, int layer) {
    auto& n = N(self);
    CheckLayer(layer);
    SetLayerRecursivelyUnchecked(n, layer);
}

void SetLayerRecursively(Platform::Node* self, std::string_view layerName) {
    SetLayerRecursively(self, LayerNames::NameToLayer(layerName));
}

std::string GetHierarchyPath(Platform::Node* self) {
    std::string path = N(self).Name();
    for (Platform::Node* p = self->Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

void MoveChildrenToGrandparent(Platform::Node* self) {
    auto& n = N(self);
    Platform::Node* target = n.Parent();
    for (Platform::Node* child : GetImmediateChildren(&n)) MoveUnder(*child, target);
}

void MoveToGrandparent(Platform::Node* self) {
    auto& n = N(self);
    if (!n.Parent()) return;
    n.SetParent(n.Parent()->Parent(), true);
}

void MoveToGrandparent(const std::vector<Platform::Node*>& self) {
    for (Platform::Node* n : self) MoveToGrandparent(n);
}

glm::vec3 InverseTransformPoint(Platform::Node* self, const glm::vec3& position) { return N(self).InverseTransformPoint(position); }

void SetActive(Platform::Node* self, bool value) { N(self).SetActive(value); }

void SetActiveIfNotNull(Platform::Node* self, bool isActive) {
    if (!Platform::IsNull(self)) self->SetActive(isActive);
}
void SetActiveIfNotNull(const Platform::Ref<Platform::Node>& self, bool isActive) { SetActiveIfNotNull(self.Get(), isActive); }

void SetActiveEditorOnly(Platform::Node* self, bool isActive) { N(self).SetActive(isActive); }

void ToggleActive(Platform::Node* self, bool isActive) {
    auto& n = N(self);
    n.SetActive(!isActive);
    n.SetActive(isActive);
}

void ToggleActiveIfNotNull(Platform::Node* self, bool isActive) {
    if (!Platform::IsNull(self)) ToggleActive(self, isActive);
}
void ToggleActiveIfNotNull(const Platform::Ref<Platform::Node>& self, bool isActive) { ToggleActiveIfNotNull(self.Get(), isActive); }

void Destroy(Platform::Node* self) { Platform::Destroy(&N(self)); }

void DestroyIfNotNull(Platform::Node* self) {
    if (!Platform::IsNull(self)) Platform::Destroy(self);
}
void DestroyIfNotNull(const Platform::Ref<Platform::Node>& self) { DestroyIfNotNull(self.Get()); }

void DestroyImmediate(Platform::Node* self) { Platform::DestroyImmediate(&N(self)); }
void DontDestroyOnLoad(Platform::Node* self) { Platform::DontDestroyOnLoad(&N(self)); }

void DestroyOnLoad(Platform::Node* self) {
    auto& n = N(self);
    if (n.Parent()) throw Platform::InvalidOperationException("Only a root node can move to another scene: " + n.Name());
    Platform::Scene* active = Platform::Engine::Current().Scenes().GetActiveScene();
    if (!active || n.GetScene() == active) return;
    // The engine has no direct move between scenes: a root is adopted by a carrier in the
    // active scene, then released to that scene's root.
    Platform::Node* carrier = Platform::Node::Create("DestroyOnLoadCarrier");
    n.SetParent(carrier, true);
    n.SetParent(nullptr, true);
    Platform::DestroyImmediate(carrier);
}

glm::vec3 GetPosition(Platform::Node* self) { return N(self).Position(); }
float GetPositionX(Platform::Node* self) { return N(self).Position().x; }
float GetPositionY(Platform::Node* self) { return N(self).Position().y; }
float GetPositionZ(Platform::Node* self) { return N(self).Position().z; }
void ResetPosition(Platform::Node* self) { N(self).SetPosition(glm::vec3(0.0f)); }
void SetPositionX(Platform::Node* self, float x) { EditPosition(self, [&](glm::vec3& v) { v.x = x; }); }
void SetPositionY(Platform::Node* self, float y) { EditPosition(self, [&](glm::vec3& v) { v.y = y; }); }
void SetPositionZ(Platform::Node* self, float z) { EditPosition(self, [&](glm::vec3& v) { v.z = z; }); }
void SetPosition(Platform::Node* self, const glm::vec2& v) { SetPosition(self, v.x, v.y); }
void SetPosition(Platform::Node* self, float x, float y) { EditPosition(self, [&](glm::vec3& v) { v.x = x; v.y = y; }); }
void SetPosition(Platform::Node* self, const glm::vec3& v) { N(self).SetPosition(v); }
void SetPosition(Platform::Node* self, float x, float y, float z) { N(self).SetPosition(glm::vec3(x, y, z)); }
void AddPositionX(Platform::Node* self, float x) { EditPosition(self, [&](glm::vec3& v) { v.x += x; }); }
void AddPositionY(Platform::Node* self, float y) { EditPosition(self, [&](glm::vec3& v) { v.y += y; }); }
void AddPositionZ(Platform::Node* self, float z) { EditPosition(self, [&](glm::vec3& v) { v.z += z; }); }
void AddPosition(Platform::Node* self, const glm::vec2& d) { AddPosition(self, d.x, d.y); }
void AddPosition(Platform::Node* self, float x, float y) { EditPosition(self, [&](glm::vec3& v) { v.x += x; v.y += y; }); }
void AddPosition(Platform::Node* self, const glm::vec3& d) { EditPosition(self, [&](glm::vec3& v) { v += d; }); }
void AddPosition(Platform::Node* self, float x, float y, float z) { AddPosition(self, glm::vec3(x, y, z)); }

glm::vec3 GetLocalPosition(Platform::Node* self) { return N(self).LocalPosition(); }
float GetLocalPositionX(Platform::Node* self) { return N(self).LocalPosition().x; }
float GetLocalPositionY(Platform::Node* self) { return N(self).LocalPosition().y; }
float GetLocalPositionZ(Platform::Node* self) { return N(self).LocalPosition().z; }
void ResetLocalPosition(Platform::Node* self) { N(self).SetLocalPosition(glm::vec3(0.0f)); }
void SetLocalPositionX(Platform::Node* self, float x) { EditLocalPosition(self, [&](glm::vec3& v) { v.x = x; }); }
void SetLocalPositionY(Platform::Node* self, float y) { EditLocalPosition(self, [&](glm::vec3& v) { v.y = y; }); }
void SetLocalPositionZ(Platform::Node* self, float z) { EditLocalPosition(self, [&](glm::vec3& v) { v.z = z; }); }
void SetLocalPosition(Platform::Node* self, const glm::vec2& v) { SetLocalPosition(self, v.x, v.y); }
void SetLocalPosition(Platform::Node* self, float x, float y) { EditLocalPosition(self, [&](glm::vec3& v) { v.x = x; v.y = y; }); }
void SetLocalPosition(Platform::Node* self, const glm::vec3& v) { N(self).SetLocalPosition(v); }
void SetLocalPosition(Platform::Node* self, float x, float y, float z) { N(self).SetLocalPosition(glm::vec3(x, y, z)); }
void AddLocalPositionX(Platform::Node* self, float x) { EditLocalPosition(self, [&](glm::vec3& v) { v.x += x; }); }
void AddLocalPositionY(Platform::Node* self, float y) { EditLocalPosition(self, [&](glm::vec3& v) { v.y += y; }); }
void AddLocalPositionZ(Platform::Node* self, float z) { EditLocalPosition(self, [&](glm::vec3& v) { v.z += z; }); }
void AddLocalPosition(Platform::Node* self, const glm::vec2& d) { AddLocalPosition(self, d.x, d.y); }
void AddLocalPosition(Platform::Node* self, float x, float y) { EditLocalPosition(self, [&](glm::vec3& v) { v.x += x; v.y += y; }); }
void AddLocalPosition(Platform::Node* self, const glm::vec3& d) { EditLocalPosition(self, [&](glm::vec3& v) { v += d; }); }
void AddLocalPosition(Platform::Node* self, float x, float y, float z) { AddLocalPosition(self, glm::vec3(x, y, z)); }

glm::vec3 GetEulerAngles(Platform::Node* self) { return N(self).EulerAngles(); }
float GetEulerAnglesX(Platform::Node* self) { return N(self).EulerAngles().x; }
float GetEulerAnglesY(Platform::Node* self) { return N(self).EulerAngles().y; }
float GetEulerAnglesZ(Platform::Node* self) { return N(self).EulerAngles().z; }
void ResetEulerAngles(Platform::Node* self) { N(self).SetEulerAngles(glm::vec3(0.0f)); }
void SetEulerAngleX(Platform::Node* self, float x) { EditEulerAngles(self, [&](glm::vec3& v) { v.x = x; }); }
void SetEulerAngleY(Platform::Node* self, float y) { EditEulerAngles(self, [&](glm::vec3& v) { v.y = y; }); }
void SetEulerAngleZ(Platform::Node* self, float z) { EditEulerAngles(self, [&](glm::vec3& v) { v.z = z; }); }
void SetEulerAngles(Platform::Node* self, const glm::vec3& v) { N(self).SetEulerAngles(v); }
void SetEulerAngles(Platform::Node* self, float x, float y, float z) { N(self).SetEulerAngles(glm::vec3(x, y, z)); }
void AddEulerAngleX(Platform::Node* self, float x) { N(self).Rotate(glm::vec3(1, 0, 0), x, Platform::Space::World); }
void AddEulerAngleY(Platform::Node* self, float y) { N(self).Rotate(glm::vec3(0, 1, 0), y, Platform::Space::World); }
void AddEulerAngleZ(Platform::Node* self, float z) { N(self).Rotate(glm::vec3(0, 0, 1), z, Platform::Space::World); }

glm::vec3 GetLocalEulerAngles(Platform::Node* self) { return N(self).LocalEulerAngles(); }
float GetLocalEulerAnglesX(Platform::Node* self) { return N(self).LocalEulerAngles().x; }
float GetLocalEulerAnglesY(Platform::Node* self) { return N(self).LocalEulerAngles().y; }
float GetLocalEulerAnglesZ(Platform::Node* self) { return N(self).LocalEulerAngles().z; }
void ResetLocalEulerAngles(Platform::Node* self) { N(self).SetLocalEulerAngles(glm::vec3(0.0f)); }
void SetLocalEulerAngleX(Platform::Node* self, float x) { EditLocalEulerAngles(self, [&](glm::vec3& v) { v.x = x; }); }
void SetLocalEulerAngleY(Platform::Node* self, float y) { EditLocalEulerAngles(self, [&](glm::vec3& v) { v.y = y; }); }
void SetLocalEulerAngleZ(Platform::Node* self, float z) { EditLocalEulerAngles(self, [&](glm::vec3& v) { v.z = z; }); }
void SetLocalEulerAngles(Platform::Node* self, const glm::vec3& v) { N(self).SetLocalEulerAngles(v); }
void SetLocalEulerAngles(Platform::Node* self, float x, float y, float z) { N(self).SetLocalEulerAngles(glm::vec3(x, y, z)); }
void SetLocalEulerAngles(Platform::Node* self, const glm::ivec2& e) {
    EditLocalEulerAngles(self, [&](glm::vec3& v) {
        v.x = static_cast<float>(e.x);
        v.y = static_cast<float>(e.y);
    });
}
void SetLocalEulerAngles(const std::vector<Platform::Node*>& self, const std::vector<glm::ivec2>& eulerAngles) {
    for (size_t i = 0; i < self.size(); ++i) {
        if (i >= eulerAngles.size()) throw Platform::IndexOutOfRangeException();
        SetLocalEulerAngles(self[i], eulerAngles[i]);
    }
}
void AddLocalEulerAngleX(Platform::Node* self, float x) { N(self).Rotate(glm::vec3(1, 0, 0), x, Platform::Space::Self); }
void AddLocalEulerAngleY(Platform::Node* self, float y) { N(self).Rotate(glm::vec3(0, 1, 0), y, Platform::Space::Self); }
void AddLocalEulerAngleZ(Platform::Node* self, float z) { N(self).Rotate(glm::vec3(0, 0, 1), z, Platform::Space::Self); }

glm::vec3 GetLocalScale(Platform::Node* self) { return N(self).LocalScale(); }
float GetLocalScaleX(Platform::Node* self) { return N(self).LocalScale().x; }
float GetLocalScaleY(Platform::Node* self) { return N(self).LocalScale().y; }
float GetLocalScaleZ(Platform::Node* self) { return N(self).LocalScale().z; }
void ResetLocalScale(Platform::Node* self) { N(self).SetLocalScale(glm::vec3(1.0f)); }
void SetLocalScaleX(Platform::Node* self, float x) { EditLocalScale(self, [&](glm::vec3& v) { v.x = x; }); }
void SetLocalScaleY(Platform::Node* self, float y) { EditLocalScale(self, [&](glm::vec3& v) { v.y = y; }); }
void SetLocalScaleZ(Platform::Node* self, float z) { EditLocalScale(self, [&](glm::vec3& v) { v.z = z; }); }
void SetLocalScale(Platform::Node* self, const glm::vec2& v) { SetLocalScale(self, v.x, v.y); }
void SetLocalScale(Platform::Node* self, float x, float y) { EditLocalScale(self, [&](glm::vec3& v) { v.x = x; v.y = y; }); }
void SetLocalScale(Platform::Node* self, const glm::vec3& v) { N(self).SetLocalScale(v); }
void SetLocalScale(Platform::Node* self, float x, float y, float z) { N(self).SetLocalScale(glm::vec3(x, y, z)); }
void AddLocalScaleX(Platform::Node* self, float x) { EditLocalScale(self, [&](glm::vec3& v) { v.x += x; }); }
void AddLocalScaleY(Platform::Node* self, float y) { EditLocalScale(self, [&](glm::vec3& v) { v.y += y; }); }
void AddLocalScaleZ(Platform::Node* self, float z) { EditLocalScale(self, [&](glm::vec3& v) { v.z += z; }); }
void AddLocalScale(Platform::Node* self, const glm::vec2& d) { AddLocalScale(self, d.x, d.y); }
void AddLocalScale(Platform::Node* self, float x, float y) { EditLocalScale(self, [&](glm::vec3& v) { v.x += x; v.y += y; }); }
void AddLocalScale(Platform::Node* self, const glm::vec3& d) { EditLocalScale(self, [&](glm::vec3& v) { v += d; }); }
void AddLocalScale(Platform::Node* self, float x, float y, float z) { AddLocalScale(self, glm::vec3(x, y, z)); }

}  // namespace Sorvel::NodeExtensionMethods
