/*
 * Starts move, rotate and scale tweens on a node; a second set of functions takes a component and
 * forwards to the first through NodeOf. Plain moves, vec3 rotations and scales go straight to the
 * engine's own tweens. Snapped moves and quaternion rotations are built here instead, from a
 * getter and a setter handed to Platform::To. Those callbacks outlive the function that made them,
 * so they hold the node through a Ref and leave it alone once it is gone.
 */
#include "Base/Scripts/UI/TweenExtensions/TweenTransformShortcutExtensionMethods.h"
#include <cmath>
#include <memory>
#include <glm/gtc/quaternion.hpp>
#include "Base/Scripts/UI/TweenExtensions/TweenExtensionHelpers.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject {

namespace {

using Platform::Node;
using Platform::Tween;

using TweenExtensionHelpers::Axis;
using TweenExtensionHelpers::NodeOf;

glm::vec3 Round(glm::vec3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

// Snapped position tweens: the engine's own move tweens do not round, so drive the vector here.
// axis < 0 tweens all three axes; otherwise only that one.
Tween SnappedMove(Node* node, bool local, int axis, glm::vec3 endValue, float duration) {
    if (!node) return Tween();
    // The callbacks copy this Ref and not the raw pointer, because the node can be destroyed while
    // the tween still runs; Get() is tested on each call.
    Platform::Ref<Node> ref(node);
    auto get = [ref, local] {
        Node* n = ref.Get();
        return n ? (local ? n->LocalPosition() : n->Position()) : glm::vec3(0.0f);
    };
    // For one axis the other two keep the current position as their end: at (3, 4, 5), axis 0 with
    // endValue.x = 10 gives an end of (10, 4, 5).
    glm::vec3 end = get();
    if (axis < 0) end = endValue;
    else end[axis] = endValue[axis];
    return Platform::To(get,
                        [ref, local, axis](glm::vec3 v) {
                            Node* n = ref.Get();
                            if (!n) return;
                            // Read afresh at each step, so a snapped X move and a snapped Y move
                            // can run on one node together, each changing its own component and
                            // keeping the other's.
                            glm::vec3 p = local ? n->LocalPosition() : n->Position();
                            // The written value is rounded, not endValue, so the steps between are
                            // whole numbers too and an end of 10.4 lands on 10. std::round takes
                            // halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
                            glm::vec3 r = Round(v);
                            if (axis < 0) p = r;
                            else p[axis] = r[axis];
                            local ? n->SetLocalPosition(p) : n->SetPosition(p);
                        },
                        end, duration)
        .SetTarget(node);
}

Tween QuaternionRotate(Node* node, bool local, glm::quat endValue, float duration) {
    if (!node) return Tween();
    Platform::Ref<Node> ref(node);
    // Shared because the getter writes the start and the setter reads it, both from their own
    // copies of the pointer. glm's constructor takes w first, so this is the identity rotation
    // until the getter fills it in.
    auto start = std::make_shared<glm::quat>(1, 0, 0, 0);
    return Platform::To(
               [ref, local, start] {
                   // The start rotation is taken when the getter is called, not when the tween is
                   // made. The 0 returned is where t begins.
                   if (Node* n = ref.Get()) *start = local ? n->LocalRotation() : n->Rotation();
                   return 0.0f;
               },
               [ref, local, start, endValue](float t) {
                   Node* n = ref.Get();
                   if (!n) return;
                   // Each step is worked out from the two fixed ends, so errors do not add up:
                   // from no rotation to 90 degrees about Y, t = 0.5 gives 45. slerp takes the
                   // shorter way round, so 270 degrees is reached by turning 90 back.
                   glm::quat q = glm::slerp(*start, endValue, t);
                   local ? n->SetLocalRotation(q) : n->SetRotation(q);
               },
               1.0f, duration)
        .SetTarget(node);
}

}  // namespace

namespace TweenNodeTransformShortcutExtensionMethods {

// -1 asks SnappedMove for all axes. The Platform:: prefix is needed: the bare name would also find
// this namespace's own DOMove, whose snapping argument has a default.
Tween DOMove(Node* n, glm::vec3 e, float d, bool s) { return s ? SnappedMove(n, false, -1, e, d) : Platform::DOMove(n, e, d); }
// SnappedMove reads just the component its axis names (0 for X, 1 for Y, 2 for Z), so the others
// in the vector from Axis have no effect.
Tween DOMoveX(Node* n, float e, float d, bool s) { return s ? SnappedMove(n, false, 0, Axis(0, e), d) : Platform::DOMoveX(n, e, d); }
Tween DOMoveY(Node* n, float e, float d, bool s) { return s ? SnappedMove(n, false, 1, Axis(1, e), d) : Platform::DOMoveY(n, e, d); }
Tween DOMoveZ(Node* n, float e, float d, bool s) { return s ? SnappedMove(n, false, 2, Axis(2, e), d) : Platform::DOMoveZ(n, e, d); }
Tween DOLocalMove(Node* n, glm::vec3 e, float d, bool s) { return s ? SnappedMove(n, true, -1, e, d) : Platform::DOLocalMove(n, e, d); }
Tween DOLocalMoveX(Node* n, float e, float d, bool s) { return s ? SnappedMove(n, true, 0, Axis(0, e), d) : Platform::DOLocalMoveX(n, e, d); }
Tween DOLocalMoveY(Node* n, float e, float d, bool s) { return s ? SnappedMove(n, true, 1, Axis(1, e), d) : Platform::DOLocalMoveY(n, e, d); }
Tween DOLocalMoveZ(Node* n, float e, float d, bool s) { return s ? SnappedMove(n, true, 2, Axis(2, e), d) : Platform::DOLocalMoveZ(n, e, d); }
Tween DORotate(Node* n, glm::vec3 e, float d, RotateMode m) { return Platform::DORotate(n, e, d, m); }
Tween DORotateQuaternion(Node* n, glm::quat e, float d) { return QuaternionRotate(n, false, e, d); }
Tween DOLocalRotate(Node* n, glm::vec3 e, float d, RotateMode m) { return Platform::DOLocalRotate(n, e, d, m); }
Tween DOLocalRotateQuaternion(Node* n, glm::quat e, float d) { return QuaternionRotate(n, true, e, d); }
Tween DOScale(Node* n, glm::vec3 e, float d) { return Platform::DOScale(n, e, d); }
Tween DOScale(Node* n, float e, float d) { return Platform::DOScale(n, e, d); }
Tween DOScaleX(Node* n, float e, float d) { return Platform::DOScaleX(n, e, d); }
Tween DOScaleY(Node* n, float e, float d) { return Platform::DOScaleY(n, e, d); }
Tween DOScaleZ(Node* n, float e, float d) { return Platform::DOScaleZ(n, e, d); }

}  // namespace TweenNodeTransformShortcutExtensionMethods

namespace TweenComponentTransformShortcutExtensionMethods {
namespace N = TweenNodeTransformShortcutExtensionMethods;

Tween DOMove(const Component* c, glm::vec3 e, float d, bool s) { return N::DOMove(NodeOf(c), e, d, s); }
Tween DOMoveX(const Component* c, float e, float d, bool s) { return N::DOMoveX(NodeOf(c), e, d, s); }
Tween DOMoveY(const Component* c, float e, float d, bool s) { return N::DOMoveY(NodeOf(c), e, d, s); }
Tween DOMoveZ(const Component* c, float e, float d, bool s) { return N::DOMoveZ(NodeOf(c), e, d, s); }
Tween DOLocalMove(const Component* c, glm::vec3 e, float d, bool s) { return N::DOLocalMove(NodeOf(c), e, d, s); }
Tween DOLocalMoveX(const Component* c, float e, float d, bool s) { return N::DOLocalMoveX(NodeOf(c), e, d, s); }
Tween DOLocalMoveY(const Component* c, float e, float d, bool s) { return N::DOLocalMoveY(NodeOf(c), e, d, s); }
Tween DOLocalMoveZ(const Component* c, float e, float d, bool s) { return N::DOLocalMoveZ(NodeOf(c), e, d, s); }
Tween DORotate(const Component* c, glm::vec3 e, float d, RotateMode m) { return N::DORotate(NodeOf(c), e, d, m); }
Tween DORotateQuaternion(const Component* c, glm::quat e, float d) { return N::DORotateQuaternion(NodeOf(c), e, d); }
Tween DOLocalRotate(const Component* c, glm::vec3 e, float d, RotateMode m) { return N::DOLocalRotate(NodeOf(c), e, d, m); }
Tween DOLocalRotateQuaternion(const Component* c, glm::quat e, float d) { return N::DOLocalRotateQuaternion(NodeOf(c), e, d); }
Tween DOScale(const Component* c, glm::vec3 e, float d) { return N::DOScale(NodeOf(c), e, d); }
Tween DOScale(const Component* c, float e, float d) { return N::DOScale(NodeOf(c), e, d); }
Tween DOScaleX(const Component* c, float e, float d) { return N::DOScaleX(NodeOf(c), e, d); }
Tween DOScaleY(const Component* c, float e, float d) { return N::DOScaleY(NodeOf(c), e, d); }
Tween DOScaleZ(const Component* c, float e, float d) { return N::DOScaleZ(NodeOf(c), e, d); }

}  // namespace TweenComponentTransformShortcutExtensionMethods

}  // namespace MyProject
