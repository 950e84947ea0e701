/*
 * Adds one tween per node to a sequence so that a group of nodes moves, scales or turns together.
 * Single-node and single-value forms widen their arguments into lists and call the list forms,
 * which meet in one joining helper that sets the ease and rejects null nodes. The sequence is
 * passed by value and returned, so calls can be chained.
 */
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include <functional>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::SequenceExtensionMethods {

namespace {
// Calls make with the node and its index, which lets the callers pick the matching value from a
// parallel list. With no nodes the sequence comes back as it was.
Platform::Sequence JoinEach(Platform::Sequence self, const std::vector<Platform::Node*>& nodes,
                            const std::function<Platform::Tween(Platform::Node*, size_t)>& make) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        // Checked node by node, so the tweens of the nodes before a null one have already been
        // joined when this throws.
        if (!nodes[i]) throw Platform::NullReferenceException();
        self.Join(make(nodes[i], i).SetEase(Platform::Ease::OutCubic));
    }
    return self;
}
// Guards value lists shorter than the node list. Surplus values are never read, so a longer list
// is accepted.
template <class T>
const T& At(const std::vector<T>& values, size_t i) {
    if (i >= values.size()) throw Platform::IndexOutOfRangeException();
    return values[i];
}
}  // namespace

Platform::Sequence DOLayoutPosition(Platform::Sequence self, Platform::Node* node, glm::vec2 layoutPosition) {
    return DOLayoutPositions(self, std::vector<Platform::Node*>{node}, layoutPosition);
}

Platform::Sequence DOLayoutPositions(Platform::Sequence self, const std::vector<Platform::Node*>& nodes,
                                     const std::vector<glm::vec2>& layoutPositions) {
    return JoinEach(self, nodes, [&](Platform::Node* n, size_t i) {
        // The target is built with z 0, so a node standing at another local z is also brought to
        // 0. The X and Y forms below use single-axis moves instead.
        return Platform::DOLocalMove(n, glm::vec3(At(layoutPositions, i), 0.0f), LAYOUT_DURATION);
    });
}

Platform::Sequence DOLayoutPositions(Platform::Sequence self, const std::vector<std::vector<Platform::Node*>>& nodesArray,
                                     const std::vector<glm::vec2>& layoutPositions) {
    // Every inner list starts again at layoutPositions[0], so node i of each group heads for the
    // same position i. The returned sequences are dropped, which relies on copies of a Sequence
    // standing for one and the same sequence.
    for (const auto& nodes : nodesArray) DOLayoutPositions(self, nodes, layoutPositions);
    return self;
}

Platform::Sequence DOLayoutPositions(Platform::Sequence self, const std::vector<Platform::Node*>& nodes, glm::vec2 layoutPosition) {
    // Repeats the position once per node, so all the nodes gather at one point.
    return DOLayoutPositions(self, nodes, std::vector<glm::vec2>(nodes.size(), layoutPosition));
}

Platform::Sequence DOLayoutPositionX(Platform::Sequence self, Platform::Node* node, float x) {
    return DOLayoutPositionX(self, std::vector<Platform::Node*>{node}, std::vector<float>{x});
}

Platform::Sequence DOLayoutPositionX(Platform::Sequence self, const std::vector<Platform::Node*>& nodes, const std::vector<float>& xs) {
    return JoinEach(self, nodes, [&](Platform::Node* n, size_t i) { return Platform::DOLocalMoveX(n, At(xs, i), LAYOUT_DURATION); });
}

Platform::Sequence DOLayoutPositionY(Platform::Sequence self, Platform::Node* node, float y) {
    return DOLayoutPositionY(self, std::vector<Platform::Node*>{node}, std::vector<float>{y});
}

Platform::Sequence DOLayoutPositionY(Platform::Sequence self, const std::vector<Platform::Node*>& nodes, float y) {
    return DOLayoutPositionY(self, nodes, std::vector<float>(nodes.size(), y));
}

Platform::Sequence DOLayoutPositionY(Platform::Sequence self, const std::vector<Platform::Node*>& nodes, const std::vector<float>& ys) {
    return JoinEach(self, nodes, [&](Platform::Node* n, size_t i) { return Platform::DOLocalMoveY(n, At(ys, i), LAYOUT_DURATION); });
}

Platform::Sequence DOScales(Platform::Sequence self, const std::vector<Platform::Node*>& nodes, float scale) {
    // The index is unused because every node gets the same scale.
    return JoinEach(self, nodes, [&](Platform::Node* n, size_t) { return Platform::DOScale(n, scale, LAYOUT_DURATION); });
}

Platform::Sequence DOScales(Platform::Sequence self, const std::vector<SpriteButtonWithNumberSimple*>& spriteButtons, float scale) {
    return DOScales(std::move(self), SpriteButtonWithNumberSimpleExtensionMethods::GetScaleBases(spriteButtons), scale);
}

Platform::Sequence DOLocalRotateZs(Platform::Sequence self, const std::vector<Platform::Node*>& nodes, float angle) {
    return JoinEach(self, nodes, [&](Platform::Node* n, size_t) { return Platform::DOLocalRotateZ(n, angle, LAYOUT_DURATION); });
}

}  // namespace MyProject::SequenceExtensionMethods
