/*
 * Declares the effect that the picture subtraction screen plays after a right answer, together
 * with the references and timings it is tuned by. PlayAsync drives the whole effect and calls
 * ReadFormulaAsync for the spoken part.
 */
#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"

namespace MyProject {
class SpriteButtonWithNumberSimple;
}  // namespace MyProject

namespace MyProject::NumberSubtract {

// The picture subtraction acted out: the formula is read hop by hop while the pictures gather, the
// taken ones shrink away from the last, and the rest are counted. Its tweens die with it.
class TweenCorrect final : public Sorvel::CacheableBehaviour {
public:
    // Completes after the count; the total's closing hop is started but not waited for. The
    // pictures must be in layout order, as the last ones are taken.
    Platform::Task<> PlayAsync(int firstCount, int secondCount, std::vector<SpriteButtonWithNumberSimple*> firstSpriteButtons);

private:
    Platform::Task<> ReadFormulaAsync(int firstCount, int secondCount);

    // This and m_fade are optional; PlayAsync skips them when unset.
    Platform::Ref<TweenFadeOutOneShot> m_outFrame;
    Platform::Ref<TweenFadeInOneShot> m_fade;
    // Pictures are moved under this node, and their gathering positions are relative to it.
    Platform::Ref<Platform::Node> m_firstParent;
    Platform::Ref<TweenJumpOneShot> m_firstTextTween;
    // Belongs to the operator sign, which is read as minus here.
    Platform::Ref<TweenJumpOneShot> m_plusTextTween;
    Platform::Ref<TweenJumpOneShot> m_secondTextTween;
    Platform::Ref<TweenJumpOneShot> m_equalTextTween;
    Platform::Ref<TweenJumpOneShot> m_totalTextTween;
    // One value for both the horizontal and the vertical spacing.
    float m_layoutSpacing = 1.0f;
    float m_moveDuration = 0.5f;
    // Extra wait per picture index, in seconds, while gathering.
    float m_moveDelay = 0.05f;
    Platform::Ease m_moveEase = Platform::Ease::OutCubic;
    // Scale the pictures reach as they gather; shrinking starts from it.
    float m_scaleEndValue = 1.0f;
    float m_numberDelay = 0.5f;
    float m_scaleOutDuration = 0.5f;
    // Seconds between the starts of two shrinking pictures. When shorter than m_scaleOutDuration,
    // they overlap.
    float m_scaleOutInterval = 0.125f;
    PLATFORM_FIELDS(TweenCorrect, m_outFrame, m_fade, m_firstParent, m_firstTextTween, m_plusTextTween, m_secondTextTween, m_equalTextTween,
                    m_totalTextTween, m_layoutSpacing, m_moveDuration, m_moveDelay, m_moveEase, m_scaleEndValue, m_numberDelay, m_scaleOutDuration,
                    m_scaleOutInterval)
};

}  // namespace MyProject::NumberSubtract
