/*
 * Declares the component that gathers one joined list of pictures into a frame and counts them, as
 * a single task to await.
 */
#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {
class SpriteButtonWithNumberSimple;
}

namespace MyProject::NumberSelectTotalCount3 {

// The right drop: the given and the dropped pictures gather into one frame and are counted to the target.
class TweenCorrect final : public Sorvel::CacheableBehaviour {
public:
    // Expects both groups already joined, in the order in which they are to be counted.
    Platform::Task<> PlayAsync(std::vector<SpriteButtonWithNumberSimple*> spriteButtons);

private:
    // Plays as a one-shot and also provides the parent node for the gathered pictures, so it has
    // to be assigned.
    Platform::Ref<TweenFadeInOneShot> m_base;
    // May stay empty, in which case the task ends after the count.
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    glm::vec2 m_layoutSpacing{1.3f, 1.3f};
    float m_moveDuration = 0.5f;
    // Passed to the gathering as its delay, next to the duration.
    float m_moveDelay = 0.05f;
    Platform::Ease m_moveEase = Platform::Ease::OutCubic;
    float m_scaleEndValue = 0.6f;
    PLATFORM_FIELDS(TweenCorrect, m_base, m_tweenSpriteCorrect, m_layoutSpacing, m_moveDuration, m_moveDelay, m_moveEase, m_scaleEndValue)
};

}  // namespace MyProject::NumberSelectTotalCount3
