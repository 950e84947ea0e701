#pragma once
#include <cstdint>
#include <string>
#include "Platform/Core/Object.h"

namespace Platform {

class Node;
class RectTransform;
class Component;
class FieldVisitor;
void Destroy(Component* component);
void DestroyImmediate(Component* component);

// A behaviour attached to one node. The engine calls the lifecycle methods; a type that leaves one
// un-overridden is dropped from that call list after the first call, so empty hooks cost nothing.
class Component : public Object {
public:
    ~Component() override;

    Node* GetNode() const { return m_node; }
    // The node's transform (the node itself carries it).
    Node* transform() const { return m_node; }
    RectTransform* rectTransform() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // The unqualified type name ("TitleScene"), from the type registry or the C++ type.
    std::string TypeName() const;

    // Lifecycle; see the engine's frame loop for the order.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { m_defaults |= kUpdate; }
    virtual void LateUpdate() { m_defaults |= kLateUpdate; }
    virtual void FixedUpdate() { m_defaults |= kFixedUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Serialised fields, declared with PLATFORM_FIELDS; a type without any keeps this empty default.
    virtual void VisitFields(FieldVisitor& /*visitor*/) {}

    // Whether this component type may be disabled (behaviours can; transforms-like data cannot).
    virtual bool CanDisable() const { return true; }

    enum CallMask : uint8_t { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };

private:
    friend class Node;
    friend class Engine;
    friend void Destroy(Component*);
    friend void DestroyImmediate(Component*);
    Node* m_node = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enabledCalled = false;   // OnEnable ran without a matching OnDisable
    bool m_destroyQueued = false;
    bool m_destroyed = false;
    uint8_t m_defaults = 0;         // lifecycle hooks found to be the empty defaults
    int m_updateSlot[3] = {-1, -1, -1};
};

}  // namespace Platform
