#pragma once
#include <array>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"

namespace Platform {
class Node;
}

namespace MyProject {
class SpriteButtonWithNumberSimple;
class UITweenJumpOneShot;
}

namespace MyProject::NumberSelectTotalCount {

// The formula read part by part onto the sequence: the first addend, the plus sign, the second addend
// and the equals sign, each read (fire and forget) as its part hops, interval apart. Parts are hopped
// while owner lives; the voices play on it.
void AppendFormulaReading(const Platform::Sequence& sequence, const Platform::Component* owner, const std::array<UITweenJumpOneShot*, 4>& parts,
                          int firstValue, int secondValue, float interval);

// The gathering of the groups, joined to the sequence's last step: picture k moves under parent, to cell k of
// the centred grid of rows of five and scales, k times delay after the first. The scale is an added step
// (isRelative) or the end size; isSprite scales the picture's holder (its first child) instead of it.
struct Gathering {
    Platform::Node* parent = nullptr;
    glm::vec2 spacing{1.0f, 1.0f};
    float duration = 0.5f;
    Platform::Ease ease = Platform::Ease::OutCubic;
    float delay = 0.0f;
    float scale = 0.0f;
    bool isRelative = true;
    bool isSprite = false;
};
void JoinGathering(const Platform::Sequence& sequence, const std::vector<SpriteButtonWithNumberSimple*>& pictures, const Gathering& gathering);

}  // namespace MyProject::NumberSelectTotalCount
