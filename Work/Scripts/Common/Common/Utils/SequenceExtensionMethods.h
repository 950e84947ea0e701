#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Tween/Sequence.h"

namespace Platform {
class Node;
}
namespace MyProject {
class SpriteButtonWithNumberSimple;
}

// Moves of many pieces at once, each joined to the sequence's last step so that all run with it;
// every move lasts LAYOUT_DURATION with an out-cubic ease. Lists are walked by the pieces: piece i
// takes value i.
namespace MyProject::SequenceExtensionMethods {

inline constexpr float LAYOUT_DURATION = 0.75f;

Platform::Sequence DOLayoutPosition(Platform::Sequence self, Platform::Node* node, glm::vec2 layoutPosition);
Platform::Sequence DOLayoutPositions(Platform::Sequence self, const std::vector<Platform::Node*>& nodes,
                                     const std::vector<glm::vec2>& layoutPositions);
Platform::Sequence DOLayoutPositions(Platform::Sequence self, const std::vector<std::vector<Platform::Node*>>& nodesArray,
                                     const std::vector<glm::vec2>& layoutPositions);
Platform::Sequence DOLayoutPositions(Platform::Sequence self, const std::vector<Platform::Node*>& nodes, glm::vec2 layoutPosition);
Platform::Sequence DOLayoutPositionX(Platform::Sequence self, Platform::Node* node, float x);
Platform::Sequence DOLayoutPositionX(Platform::Sequence self, const std::vector<Platform::Node*>& nodes, const std::vector<float>& xs);
Platform::Sequence DOLayoutPositionY(Platform::Sequence self, Platform::Node* node, float y);
Platform::Sequence DOLayoutPositionY(Platform::Sequence self, const std::vector<Platform::Node*>& nodes, float y);
Platform::Sequence DOLayoutPositionY(Platform::Sequence self, const std::vector<Platform::Node*>& nodes, const std::vector<float>& ys);
Platform::Sequence DOScales(Platform::Sequence self, const std::vector<Platform::Node*>& nodes, float scale);
// The same on each numbered button's scale base, so its number keeps its size.
Platform::Sequence DOScales(Platform::Sequence self, const std::vector<SpriteButtonWithNumberSimple*>& spriteButtons, float scale);
// Shortest way round.
Platform::Sequence DOLocalRotateZs(Platform::Sequence self, const std::vector<Platform::Node*>& nodes, float angle);

// The nodes of a list of components, for the forms above.
template <class C>
std::vector<Platform::Node*> Nodes(const std::vector<C*>& components) {
    std::vector<Platform::Node*> out;
    out.reserve(components.size());
    for (C* c : components) out.push_back(c ? c->GetNode() : nullptr);
    return out;
}

}  // namespace MyProject::SequenceExtensionMethods
