/*
 * Starts move, rotate and scale tweens from a node or from a component on it, and hands back the
 * Tween. Both sets offer the same functions; the component set finds the node and calls the node
 * set. Without snapping a move is the engine's own tween, while a snapped move or a quaternion
 * rotation is driven by callbacks that do nothing once the node is destroyed.
 */
#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include "Platform/Tween/Tween.h"

namespace Platform {
// Declared without their headers because just pointers to them pass through here; a caller that
// needs their members includes Component.h or Node.h itself.
class Component;
class Node;
}  // namespace Platform

// The transform tweens started from a node. Snapping rounds the tweened values to whole numbers.
namespace MyProject::TweenNodeTransformShortcutExtensionMethods {
using Platform::Node;
using Platform::RotateMode;
using Platform::Tween;
Tween DOMove(Node* node, glm::vec3 endValue, float duration, bool snapping = false);
// Moves X alone; with snapping, the node's current Y and Z are read at each step and written back
// unrounded.
Tween DOMoveX(Node* node, float endValue, float duration, bool snapping = false);
Tween DOMoveY(Node* node, float endValue, float duration, bool snapping = false);
Tween DOMoveZ(Node* node, float endValue, float duration, bool snapping = false);
Tween DOLocalMove(Node* node, glm::vec3 endValue, float duration, bool snapping = false);
Tween DOLocalMoveX(Node* node, float endValue, float duration, bool snapping = false);
Tween DOLocalMoveY(Node* node, float endValue, float duration, bool snapping = false);
Tween DOLocalMoveZ(Node* node, float endValue, float duration, bool snapping = false);
Tween DORotate(Node* node, glm::vec3 endValue, float duration, RotateMode mode = RotateMode::Fast);
// endValue is the final rotation, not a turn to add, and it is reached by the shorter way round.
Tween DORotateQuaternion(Node* node, glm::quat endValue, float duration);
Tween DOLocalRotate(Node* node, glm::vec3 endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotateQuaternion(Node* node, glm::quat endValue, float duration);
Tween DOScale(Node* node, glm::vec3 endValue, float duration);
// A lone number picks this overload, since glm's one-number vec3 constructor is explicit.
Tween DOScale(Node* node, float endValue, float duration);
Tween DOScaleX(Node* node, float endValue, float duration);
Tween DOScaleY(Node* node, float endValue, float duration);
Tween DOScaleZ(Node* node, float endValue, float duration);
}  // namespace MyProject::TweenNodeTransformShortcutExtensionMethods

// The same, on the node a component sits on.
namespace MyProject::TweenComponentTransformShortcutExtensionMethods {
using Platform::Component;
using Platform::RotateMode;
using Platform::Tween;
// The component serves to find the node; a snapped move does not keep it, and goes on as long as
// the node lives.
Tween DOMove(const Component* c, glm::vec3 endValue, float duration, bool snapping = false);
Tween DOMoveX(const Component* c, float endValue, float duration, bool snapping = false);
Tween DOMoveY(const Component* c, float endValue, float duration, bool snapping = false);
Tween DOMoveZ(const Component* c, float endValue, float duration, bool snapping = false);
Tween DOLocalMove(const Component* c, glm::vec3 endValue, float duration, bool snapping = false);
Tween DOLocalMoveX(const Component* c, float endValue, float duration, bool snapping = false);
Tween DOLocalMoveY(const Component* c, float endValue, float duration, bool snapping = false);
Tween DOLocalMoveZ(const Component* c, float endValue, float duration, bool snapping = false);
Tween DORotate(const Component* c, glm::vec3 endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(const Component* c, glm::quat endValue, float duration);
Tween DOLocalRotate(const Component* c, glm::vec3 endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotateQuaternion(const Component* c, glm::quat endValue, float duration);
Tween DOScale(const Component* c, glm::vec3 endValue, float duration);
Tween DOScale(const Component* c, float endValue, float duration);
Tween DOScaleX(const Component* c, float endValue, float duration);
Tween DOScaleY(const Component* c, float endValue, float duration);
Tween DOScaleZ(const Component* c, float endValue, float duration);
}  // namespace MyProject::TweenComponentTransformShortcutExtensionMethods
