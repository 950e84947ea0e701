/*
 * Gives the physics tests a fresh engine, short builders for nodes, colliders and bodies, and a
 * recorder for contact reports. A report reaches a ContactLog on the node, which formats it with
 * the current frame number, appends it to a Journal owned by the test, and then runs an optional
 * hook. Tests read the journal after stepping the engine. None of the helpers takes an engine, so
 * one is constructed before they are called.
 */
#pragma once
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <glm/vec2.hpp>
#include <gtest/gtest.h>
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Physics/CircleCollider2D.h"
#include "Platform/Physics/ICollisionHandler2D.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Physics/Rigidbody2D.h"

namespace PhysicsTest {

// Contact reports as "label: Kind other@frame", in the order they arrived.
struct Journal {
    std::vector<std::string> lines;
    // Hands the lines over and leaves the journal empty, so the next check sees later reports
    // only.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    // The lines that contain the text.
    std::vector<std::string> With(const std::string& text) const {
        // Plain substring match over the whole line: "Stay" finds both TriggerStay and
        // CollisionStay, and a label or node name can match too.
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) out.push_back(l);
        return out;
    }
};

// Writes every report into a journal; a hook may act on any report (also destroy this component,
// so nothing touches the log after the hook).
class ContactLog final : public Platform::Component, public Platform::ICollisionHandler2D {
public:
    using Hook = std::function<void(ContactLog&, const std::string& kind, Platform::Collider2D* other)>;
    // The journal is held by reference and must stay alive for as long as reports can arrive; the
    // label and the hook are owned here.
    ContactLog(Journal& journal, std::string label, Hook hook = {}) : m_journal(journal), m_label(std::move(label)), m_hook(std::move(hook)) {}

    void SetHook(Hook hook) { m_hook = std::move(hook); }
    // The last collision report, kept for its contact details.
    std::optional<Platform::Collision2D> lastCollision;

    void OnTriggerEnter2D(Platform::Collider2D* other) override { Note("TriggerEnter", other); }
    void OnTriggerStay2D(Platform::Collider2D* other) override { Note("TriggerStay", other); }
    void OnTriggerExit2D(Platform::Collider2D* other) override { Note("TriggerExit", other); }
    // The details are stored before Note runs, because the hook inside it may read lastCollision
    // or destroy this component.
    void OnCollisionEnter2D(const Platform::Collision2D& c) override { lastCollision = c; Note("CollisionEnter", c.collider); }
    void OnCollisionStay2D(const Platform::Collision2D& c) override { lastCollision = c; Note("CollisionStay", c.collider); }
    void OnCollisionExit2D(const Platform::Collision2D& c) override { lastCollision = c; Note("CollisionExit", c.collider); }

private:
    // The line is complete before the hook runs, so a report is journalled even when its hook
    // removes the component.
    void Note(const std::string& kind, Platform::Collider2D* other) {
        std::string name = other ? other->GetNode()->Name() : "null";
        m_journal.lines.push_back(m_label + ": " + kind + " " + name + "@" + std::to_string(Platform::Time::frameCount()));
        if (m_hook) {
            // The call goes through a local copy: if the hook replaces m_hook or destroys this
            // component, the function being executed still exists.
            Hook hook = m_hook;
            hook(*this, kind, other);
        }
    }
    Journal& m_journal;
    std::string m_label;
    Hook m_hook;
};

// The position is in world space, also under a parent: a child made at (2, 5) below a root at (0,
// 5) ends up at local (2, 0).
inline Platform::Node* MakeNode(const std::string& name, glm::vec2 position, float z = 0.0f, Platform::Node* parent = nullptr) {
    Platform::Node* n = Platform::Node::Create(name, parent);
    n->SetPosition({position.x, position.y, z});
    return n;
}

// Without a call to AddBody the box stays put as a static collider.
inline Platform::BoxCollider2D* MakeBox(const std::string& name, glm::vec2 position, glm::vec2 size, bool trigger = false) {
    auto* box = MakeNode(name, position)->AddComponent<Platform::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
}

inline Platform::CircleCollider2D* MakeCircle(const std::string& name, glm::vec2 position, float radius, bool trigger = false) {
    auto* circle = MakeNode(name, position)->AddComponent<Platform::CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetIsTrigger(trigger);
    return circle;
}

// The body goes on the collider's own node, after the collider, which then has to move from static
// to this body.
inline Platform::Rigidbody2D* AddBody(Platform::Collider2D* collider, Platform::RigidbodyType2D type) {
    auto* rb = collider->GetNode()->AddComponent<Platform::Rigidbody2D>();
    rb->SetBodyType(type);
    return rb;
}

// Keeps the order of the query's result, so comparisons against a list also check that order.
inline std::vector<std::string> Names(const std::vector<Platform::Collider2D*>& colliders) {
    std::vector<std::string> out;
    for (auto* c : colliders) out.push_back(c->GetNode()->Name());
    return out;
}

inline glm::vec2 XY(Platform::Node* n) {
    glm::vec3 p = n->Position();
    return {p.x, p.y};
}

// Each test gets its own engine on the fixed 1/60 s clock.
class PhysicsTestBase : public ::testing::Test {
protected:
    // googletest builds a new fixture for each test, so no node, body or step count carries over.
    Platform::Engine engine;
    Platform::PhysicsWorld& World() { return engine.GetSystem<Platform::PhysicsWorld>(); }
};

}  // namespace PhysicsTest
