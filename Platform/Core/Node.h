#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include <glm/fwd.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Ref.h"

namespace Platform {

class Scene;
class SceneManager;
class RectTransform;
class CancellationToken;
class NodeDestroyState;

enum class Space { Self, World };

// A node's rotations and matrix as plain floats, so this header, read by most units, needs neither
// glm's quaternion nor its matrix headers; Node.cpp reads them as glm's types.
struct QuatFloats {
    float x, y, z, w;
};
struct Mat4Floats {
    float m[16];
};

void Destroy(Node* node);
void Destroy(Component* component);
void DestroyImmediate(Node* node);
void DestroyImmediate(Component* component);
void DontDestroyOnLoad(Node* node);

// A node of a scene tree: name, children in order, active flag, layer, transform and components.
// Nodes are owned by their parent (roots by their scene); components by their node.
class Node final : public Object {
public:
    // A new active root node in the active scene, or a child of parent.
    static Node* Create(std::string name = "Node", Node* parent = nullptr);
    ~Node() override;

    // Tree.
    Node* Parent() const { return m_parent; }
    Node* Root();
    Scene* GetScene() const { return m_scene; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Node* GetChild(int index) const;
    // "a/b/c" relative to this node; nullptr when absent.
    Node* Find(std::string_view path) const;
    // The path from ancestor (exclusive) down to this node, or empty when ancestor is not one.
    std::string PathFrom(const Node* ancestor) const;
    bool IsChildOf(const Node* ancestor) const;  // true for the node itself, like the engine's test
    void SetParent(Node* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    // Activity.
    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }

    // Local transform.
    glm::vec3 LocalPosition();
    void SetLocalPosition(const glm::vec3& p);
    glm::quat LocalRotation() const;
    void SetLocalRotation(const glm::quat& q);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& e);
    const glm::vec3& LocalScale() const { return m_localScale; }
    void SetLocalScale(const glm::vec3& s);

    // World transform.
    glm::vec3 Position();
    void SetPosition(const glm::vec3& p);
    glm::quat Rotation();
    void SetRotation(const glm::quat& q);
    glm::vec3 EulerAngles();
    void SetEulerAngles(const glm::vec3& e);
    glm::vec3 LossyScale();
    void Rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const glm::vec3& axis, float angleDegrees, Space relativeTo = Space::Self);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    glm::mat4 LocalToWorldMatrix();
    glm::mat4 WorldToLocalMatrix();
    glm::vec3 TransformPoint(const glm::vec3& p);
    glm::vec3 InverseTransformPoint(const glm::vec3& p);
    glm::vec3 TransformDirection(const glm::vec3& d);
    glm::vec3 InverseTransformDirection(const glm::vec3& d);
    glm::vec3 TransformVector(const glm::vec3& v);
    glm::vec3 InverseTransformVector(const glm::vec3& v);
    glm::vec3 Right();
    glm::vec3 Up();
    glm::vec3 Forward();

    // Canvas nodes carry a rect transform; nullptr otherwise.
    RectTransform* Rect() const { return m_rect; }

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> c);
    // Adds a component by registered type name; nullptr when the name is unknown.
    Component* AddComponent(std::string_view typeName);

    template <class T> T* GetComponent() const {
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitDepthFirst(includeInactive, [&](const Node& n) {
            found = n.GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitDepthFirst(includeInactive, [&](const Node& n) {
            for (auto& c : n.m_components)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
            return false;
        });
        return out;
    }
    template <class T> T* GetComponentInParent(bool includeInactive = false) const {
        for (const Node* n = this; n; n = n->m_parent) {
            if (!includeInactive && !n->m_activeInHierarchy) continue;
            if (auto* t = n->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    Component* GetComponent(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // Fires once when the node is destroyed; reads as fired for a destroyed node.
    CancellationToken DestroyToken();

    // Visits this node and its descendants depth first (this node first). The visitor returns true to stop.
    template <class F> bool VisitDepthFirst(bool includeInactive, F&& f) const {
        if (!includeInactive && !m_activeInHierarchy) return false;
        if (f(*this)) return true;
        for (auto& c : m_children)
            if (c->VisitDepthFirst(includeInactive, f)) return true;
        return false;
    }

    // Internal: used by the engine, scenes and rect transforms.
    explicit Node(std::string name);
    void MarkTransformDirty();
    void SetRect(RectTransform* rect) { m_rect = rect; MarkTransformDirty(); }
    bool IsDestroyQueued() const { return m_destroyQueued; }

private:
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend class Component;
    friend void Destroy(Node*);
    friend void DestroyImmediate(Node*);
    friend void DestroyImmediate(Component*);
    friend void DontDestroyOnLoad(Node*);
    static void EnableComponent(Component* c);
    static void DisableComponent(Component* c);

    void EnsureWorld();
    void UpdateActiveInHierarchy(bool parentActive);
    void ActivateComponents();
    void DeactivateComponents();
    // Callbacks may add or remove components and children: walks go over copies and re-check these.
    bool OwnsComponent(const Component* c) const;
    bool OwnsChild(const Node* n) const;
    void MarkSubtreeDestroying();
    void DisableSubtreeForDestroy();
    void DestroyCallbacksSubtree();
    void MarkSubtreeDead();
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<Node> DetachFromOwner();
    void AttachTo(Node* parent, std::unique_ptr<Node> self, int index = -1);
    glm::vec2 ParentRectSize() const;

    Node* m_parent = nullptr;
    Scene* m_scene = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    RectTransform* m_rect = nullptr;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroyQueued = false;
    bool m_destroying = false;
    int m_layer = 0;
    std::string m_tag = "Untagged";

    glm::vec3 m_localPosition{0.0f};
    QuatFloats m_localRotation{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec3 m_localScale{1.0f};
    bool m_worldDirty = true;
    Mat4Floats m_localToWorld{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
    QuatFloats m_worldRotation{0.0f, 0.0f, 0.0f, 1.0f};
    std::unique_ptr<NodeDestroyState> m_destroyState;
};

// Destruction is deferred to the end of the frame; the immediate forms run at once.
void Destroy(Node* node);
void Destroy(Component* component);
void DestroyImmediate(Node* node);
void DestroyImmediate(Component* component);
// Keeps a root node (and its subtree) across single scene loads.
void DontDestroyOnLoad(Node* node);

// Euler angles (degrees, the engine's Z-then-X-then-Y order) <-> quaternion.
glm::quat EulerToQuat(const glm::vec3& eulerDegrees);
glm::vec3 QuatToEuler(const glm::quat& q);

}  // namespace Platform
