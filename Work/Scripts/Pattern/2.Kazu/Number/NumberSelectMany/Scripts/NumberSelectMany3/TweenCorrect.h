#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"

namespace MyProject {
class SpriteButtonWithNumberSimple;
}

namespace MyProject::NumberSelectMany3 {

// After a right answer the mixed pictures sort themselves into one block per thing, and each block
// is counted aloud in turn.
class TweenCorrect final : public Sorvel::CacheableBehaviour {
public:
    // groups in counting order; every picture of them is one of all.
    Platform::Task<> PlayAsync(std::vector<SpriteButtonWithNumberSimple*> all, std::vector<std::vector<SpriteButtonWithNumberSimple*>> groups);

private:
    float m_moveDuration = 0.5f;
    Platform::Ease m_moveEase = Platform::Ease::OutQuad;
    float m_scaleEndValue = 0.45f;
    float m_layoutSpacing = 1.4f;
    std::vector<glm::vec2> m_layoutPositionOffsets{{-4.5f, 0.0f}, {4.5f, 0.0f}};
    PLATFORM_FIELDS(TweenCorrect, m_moveDuration, m_moveEase, m_scaleEndValue, m_layoutSpacing, m_layoutPositionOffsets)
};

}  // namespace MyProject::NumberSelectMany3
