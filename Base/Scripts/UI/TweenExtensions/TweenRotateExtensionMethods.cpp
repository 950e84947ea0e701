/*
 * Builds single-axis rotation tweens by placing the angle in an otherwise zero vector and handing
 * it to the Platform rotation calls. The component overloads only find the node and forward to the
 * node overloads, so the axis choice is made in one place.
 */
#include "Base/Scripts/UI/TweenExtensions/TweenRotateExtensionMethods.h"
#include "Base/Scripts/UI/TweenExtensions/TweenExtensionHelpers.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Node.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

namespace {
using TweenExtensionHelpers::Axis;
using TweenExtensionHelpers::NodeOf;
}  // namespace

namespace TweenRotateExtensionMethods {

// Axis index 0 is x, 1 is y and 2 is z. An angle of 90 here gives the target (90, 0, 0), so a node
// at (10, 20, 30) does not keep its 20 and 30.
Tween DORotateX(Node* n, float a, float d, RotateMode m) { return Platform::DORotate(n, Axis(0, a), d, m); }
Tween DORotateY(Node* n, float a, float d, RotateMode m) { return Platform::DORotate(n, Axis(1, a), d, m); }
Tween DORotateZ(Node* n, float a, float d, RotateMode m) { return Platform::DORotate(n, Axis(2, a), d, m); }
// Same vectors as above, but passed to DOLocalRotate; the pairing of name and call must be kept
// when adding a variant.
Tween DOLocalRotateX(Node* n, float a, float d, RotateMode m) { return Platform::DOLocalRotate(n, Axis(0, a), d, m); }
Tween DOLocalRotateY(Node* n, float a, float d, RotateMode m) { return Platform::DOLocalRotate(n, Axis(1, a), d, m); }
Tween DOLocalRotateZ(Node* n, float a, float d, RotateMode m) { return Platform::DOLocalRotate(n, Axis(2, a), d, m); }
// NodeOf turns a null component into a null node, which is passed on unchecked. Its Node pointer
// result selects the node overload, so this does not call itself.
Tween DORotateX(const Component* c, float a, float d, RotateMode m) { return TweenRotateExtensionMethods::DORotateX(NodeOf(c), a, d, m); }
Tween DORotateY(const Component* c, float a, float d, RotateMode m) { return TweenRotateExtensionMethods::DORotateY(NodeOf(c), a, d, m); }
Tween DORotateZ(const Component* c, float a, float d, RotateMode m) { return TweenRotateExtensionMethods::DORotateZ(NodeOf(c), a, d, m); }
Tween DOLocalRotateX(const Component* c, float a, float d, RotateMode m) { return TweenRotateExtensionMethods::DOLocalRotateX(NodeOf(c), a, d, m); }
Tween DOLocalRotateY(const Component* c, float a, float d, RotateMode m) { return TweenRotateExtensionMethods::DOLocalRotateY(NodeOf(c), a, d, m); }
Tween DOLocalRotateZ(const Component* c, float a, float d, RotateMode m) { return TweenRotateExtensionMethods::DOLocalRotateZ(NodeOf(c), a, d, m); }

}  // namespace TweenRotateExtensionMethods

}  // namespace MyProject
