/*
 * Declares the component that closes a right answer by moving two groups into one. The same
 * movement is offered as a sequence and as a task.
 */
#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"

namespace Platform {
class Node;
}

namespace MyProject {
class SpriteButtonWithNumberSimple;
}

namespace MyProject::NumberSelectTotalCount2 {

// The right line: the two panels' bases move apart while their pictures gather into the joined frame.
class TweenCorrect final : public Sorvel::CacheableBehaviour {
public:
    // Starts the effects and returns the sequence, for a caller that wants to handle it itself.
    // Both bases must be valid nodes, since they are moved without a check.
    Platform::Sequence Play(Platform::Node* leftBase, const std::vector<SpriteButtonWithNumberSimple*>& leftSpriteButtons, Platform::Node* rightBase,
                            const std::vector<SpriteButtonWithNumberSimple*>& rightSpriteButtons);
    // The same movement for a caller that only needs to wait until it is over.
    Platform::Task<> PlayAsync(Platform::Node* leftBase, const std::vector<SpriteButtonWithNumberSimple*>& leftSpriteButtons, Platform::Node* rightBase,
                               const std::vector<SpriteButtonWithNumberSimple*>& rightSpriteButtons);

private:
    // Plays as a one-shot, and its node is also the parent under which the pictures are gathered.
    Platform::Ref<TweenFadeInOneShot> m_frame;
    Platform::Ref<TweenFadeInOneShot> m_fade;
    // Distance from this node's centre to each side, so the bases end twice as far apart: 6 gives
    // 12 in local units.
    float m_moveXEndValue = 6.0f;
    // Shared by the bases and the pictures, which keeps both movements the same length.
    float m_moveDuration = 0.5f;
    Platform::Ease m_moveEase = Platform::Ease::OutCubic;
    float m_scaleEndValue = 0.6f;
    glm::vec2 m_layoutSpacing{1.3f, 1.3f};
    PLATFORM_FIELDS(TweenCorrect, m_frame, m_fade, m_moveXEndValue, m_moveDuration, m_moveEase, m_scaleEndValue, m_layoutSpacing)
};

}  // namespace MyProject::NumberSelectTotalCount2
