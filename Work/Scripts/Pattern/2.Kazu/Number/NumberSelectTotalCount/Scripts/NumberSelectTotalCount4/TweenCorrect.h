/*
 * Declares the animation of a right answer and the tweens, target node and timings it is set up
 * with. PlayAsync is the only entry point; the counts serve the formula reading, and the picture
 * list serves both the gathering and the count.
 */
#pragma once
#include <vector>
#include "Base/Scripts/UI/OneShotTween/UITweenJumpOneShot.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace Platform {
class Node;
}

namespace MyProject {
class SpriteButtonWithNumberSimple;
}

namespace MyProject::NumberSelectTotalCount4 {

// The right answer: the formula is read part by part while the pictures gather into one grid; then
// they are counted through to the total.
class TweenCorrect final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> PlayAsync(int firstCount, int secondCount, std::vector<SpriteButtonWithNumberSimple*> spriteButtons);

private:
    // m_outFrame, m_inFrame and m_fade are started together in one call, alongside the formula
    // reading.
    Platform::Ref<TweenFadeOutOneShot> m_outFrame;
    Platform::Ref<TweenFadeInOneShot> m_inFrame;
    Platform::Ref<TweenFadeInOneShot> m_fade;
    // The node given to the gathering as the parent of the single grid.
    Platform::Ref<Platform::Node> m_parent;
    // The four text tweens are passed in the order first, plus, second, equal, which is the order
    // of the formula.
    Platform::Ref<UITweenJumpOneShot> m_firstTextTween;
    Platform::Ref<UITweenJumpOneShot> m_plusTextTween;
    Platform::Ref<UITweenJumpOneShot> m_secondTextTween;
    Platform::Ref<UITweenJumpOneShot> m_equalTextTween;
    // May be left unset; PlayAsync then ends after the count.
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    // One number for both directions: 1.3 becomes the spacing (1.3, 1.3).
    float m_layoutSpacing = 1.3f;
    float m_moveDuration = 0.5f;
    float m_moveDelay = 0.05f;
    Platform::Ease m_moveEase = Platform::Ease::OutCubic;
    // Handed to the gathering together with isRelative = true, so do not take 0.1 for a plain
    // final size.
    float m_scaleEndValue = 0.1f;
    float m_jumpInterval = 0.6f;
    // Seconds between the end of both reading and gathering and the start of the count.
    float m_numberDelay = 0.25f;
    PLATFORM_FIELDS(TweenCorrect, m_outFrame, m_inFrame, m_fade, m_parent, m_firstTextTween, m_plusTextTween, m_secondTextTween, m_equalTextTween,
                    m_tweenSpriteCorrect, m_layoutSpacing, m_moveDuration, m_moveDelay, m_moveEase, m_scaleEndValue, m_jumpInterval, m_numberDelay)
};

}  // namespace MyProject::NumberSelectTotalCount4
