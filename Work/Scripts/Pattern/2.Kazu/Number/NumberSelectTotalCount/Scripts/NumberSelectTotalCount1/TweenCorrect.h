/*
 * Declares the component that animates a right answer, with its scene references and timings as
 * serialized fields. Callers await PlayAsync first and start PlayTotalCountAsync once the pictures
 * have been counted.
 */
#pragma once
#include <vector>
#include "Base/Scripts/UI/OneShotTween/UITweenJumpOneShot.h"
#include "Base/Scripts/UI/TweenExtensions/TweenList.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"

namespace Platform {
class Node;
}

namespace MyProject {
class SpriteButtonWithNumberSimple;
}

namespace MyProject::NumberSelectTotalCount1 {

// The right answer: the two addends slide into the formula while the groups gather into one frame,
// then the formula is read and hopped part by part.
class TweenCorrect final : public Sorvel::CacheableBehaviour {
public:
    // Starts the animation and returns its sequence; a run still in progress is completed first.
    // spriteButtons holds the pictures of both groups in one list.
    Platform::Sequence Play(int leftValue, int rightValue, const std::vector<SpriteButtonWithNumberSimple*>& spriteButtons);
    Platform::Task<> PlayAsync(int leftValue, int rightValue, const std::vector<SpriteButtonWithNumberSimple*>& spriteButtons);
    // Sets the text before its scale tween starts, so the number is already right when it appears.
    Platform::Tween PlayTotalCount(int totalValue);
    Platform::Task<> PlayTotalCountAsync(int totalValue);

private:
    Platform::Ref<Platform::Node> m_parent;
    // Each number is used twice: its node slides into the formula, then the same component hops as
    // the formula is read.
    Platform::Ref<UITweenJumpOneShot> m_leftNumber;
    Platform::Ref<UITweenJumpOneShot> m_rightNumber;
    // The signs have two components each: this one hops during the reading, while m_plusText and
    // m_equalText fade them in beforehand.
    Platform::Ref<UITweenJumpOneShot> m_plusTextJump;
    Platform::Ref<UITweenJumpOneShot> m_equalTextJump;
    Platform::Ref<TweenFadeOutOneShot> m_leftFrame;
    Platform::Ref<TweenFadeOutOneShot> m_rightFrame;
    Platform::Ref<TweenFadeInOneShot> m_centerFrame;
    Platform::Ref<TweenFadeInOneShot> m_plusText;
    Platform::Ref<TweenFadeInOneShot> m_equalText;
    Platform::Ref<Platform::TextBase> m_totalText;
    Platform::Ref<TweenScaleOneShot0To1> m_totalTextScale;
    // Shared by the sliding numbers and the gathering pictures, so both move at the same pace.
    float m_moveDuration = 0.5f;
    // Half the distance between the two numbers at the end of the slide: 3 puts them 6 units
    // apart, around a middle of -1.
    float m_moveNumberEndValue = 3.0f;
    Platform::Ease m_moveEase = Platform::Ease::OutCubic;
    float m_moveDelay = 0.05f;
    float m_scaleEndValue = 0.1f;
    float m_jumpInterval = 0.6f;
    // Rest after the formula reading; it is part of the sequence, so PlayAsync finishes only after
    // it.
    float m_endInterval = 0.5f;
    // Used for both x and y of the gathered grid.
    float m_layoutSpacing = 1.3f;
    PLATFORM_FIELDS(TweenCorrect, m_parent, m_leftNumber, m_rightNumber, m_plusTextJump, m_equalTextJump, m_leftFrame, m_rightFrame, m_centerFrame, m_plusText,
                    m_equalText, m_totalText, m_totalTextScale, m_moveDuration, m_moveNumberEndValue, m_moveEase, m_moveDelay, m_scaleEndValue, m_jumpInterval,
                    m_endInterval, m_layoutSpacing)

    TweenList m_tweenList;
};

}  // namespace MyProject::NumberSelectTotalCount1
