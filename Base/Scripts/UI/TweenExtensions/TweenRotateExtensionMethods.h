/*
 * Offers rotation tweens for each axis, in plain and Local forms, for callers that hold either a
 * node or a component. Both kinds of overload take the same arguments after the first and give the
 * same result for a component and its node.
 */
#pragma once
#include "Platform/Tween/Tween.h"

namespace Platform {
// Only pointers to these types appear below, so callers need not include their headers.
class Component;
class Node;
}  // namespace Platform

// Rotations to one angle on one axis and 0 on the other two (the other angles are not kept).
namespace MyProject::TweenRotateExtensionMethods {
using Platform::Component;
using Platform::Node;
using Platform::RotateMode;
using Platform::Tween;
// The default mode is stated only in these declarations; the definitions must not repeat it.
Tween DORotateX(Node* node, float angle, float duration, RotateMode mode = RotateMode::Fast);
Tween DORotateY(Node* node, float angle, float duration, RotateMode mode = RotateMode::Fast);
Tween DORotateZ(Node* node, float angle, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotateX(Node* node, float angle, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotateY(Node* node, float angle, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotateZ(Node* node, float angle, float duration, RotateMode mode = RotateMode::Fast);
// A bare nullptr matches both the node and the component overload and is ambiguous, so it must be
// typed. A null component behaves like a null node.
Tween DORotateX(const Component* c, float angle, float duration, RotateMode mode = RotateMode::Fast);
Tween DORotateY(const Component* c, float angle, float duration, RotateMode mode = RotateMode::Fast);
Tween DORotateZ(const Component* c, float angle, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotateX(const Component* c, float angle, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotateY(const Component* c, float angle, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotateZ(const Component* c, float angle, float duration, RotateMode mode = RotateMode::Fast);
}  // namespace MyProject::TweenRotateExtensionMethods
