#pragma once
#include <glm/vec3.hpp>
#include "Platform/Core/Component.h"

// Shared by the rotate and transform-shortcut extensions.
namespace MyProject::TweenExtensionHelpers {

// A missing component reaches the engine's tween as a missing node, which decides what that means.
inline Platform::Node* NodeOf(const Platform::Component* c) { return c ? c->GetNode() : nullptr; }

// Only the one axis set; the others stay zero.
inline glm::vec3 Axis(int axis, float value) {
    glm::vec3 v(0.0f);
    v[axis] = value;
    return v;
}

}  // namespace MyProject::TweenExtensionHelpers
