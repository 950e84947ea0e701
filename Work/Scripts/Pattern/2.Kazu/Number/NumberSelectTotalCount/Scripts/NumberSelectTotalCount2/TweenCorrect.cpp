/*
 * Plays the closing movement of a right answer. Play builds one sequence in which both panel bases
 * slide to opposite sides while all pictures are gathered under the frame, and it starts the frame
 * and the fade beside it. PlayAsync wraps the same sequence in a task, so a caller can wait for
 * the end of the movement.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/NumberSelectTotalCount2/TweenCorrect.h"
#include "Base/Scripts/UI/OneShotTween/ITweenOneShot.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/Common/NumberSelectTotalCountFormula.h"

namespace MyProject::NumberSelectTotalCount2 {

PLATFORM_REGISTER_COMPONENT(TweenCorrect, NumberSelectTotalCount2TweenCorrect);

Platform::Sequence TweenCorrect::Play(Platform::Node* leftBase, const std::vector<SpriteButtonWithNumberSimple*>& leftSpriteButtons, Platform::Node* rightBase,
                                      const std::vector<SpriteButtonWithNumberSimple*>& rightSpriteButtons) {
    Platform::Sequence sequence = Platform::Sequence::Create();
    // The distances are the screen's own: the host may lay the task out moved and scaled.
    sequence.Append(Platform::DOMove(leftBase, GetNode()->TransformPoint(glm::vec3(-m_moveXEndValue, 0.0f, 0.0f)), m_moveDuration).SetEase(m_moveEase));
    // Joined, so both bases move at the same time. With a distance of 6 the left base goes to x =
    // -6 and the right one to x = 6, both measured in this node's space and then converted by
    // TransformPoint.
    sequence.Join(Platform::DOMove(rightBase, GetNode()->TransformPoint(glm::vec3(m_moveXEndValue, 0.0f, 0.0f)), m_moveDuration).SetEase(m_moveEase));
    // A copy, because the caller's lists are const and both groups have to be gathered as one.
    // Left pictures come first, then right: 3 and 4 give a list of 7, with the right group
    // starting at index 3.
    std::vector<SpriteButtonWithNumberSimple*> pictures = leftSpriteButtons;
    pictures.insert(pictures.end(), rightSpriteButtons.begin(), rightSpriteButtons.end());
    NumberSelectTotalCount::JoinGathering(sequence, pictures,
                                          {.parent = m_frame->GetNode(), .spacing = m_layoutSpacing, .duration = m_moveDuration, .ease = m_moveEase,
                                           .delay = 0.0f, .scale = m_scaleEndValue, .isRelative = false, .isSprite = false});
    // These one-shots are not part of the sequence. They are started on their own, so awaiting the
    // sequence does not wait for them.
    ITweenOneShotExtensionMethods::Play(std::vector<ITweenOneShot*>{m_fade.Get(), m_frame.Get()});
    sequence.SetLink(GetNode());
    return sequence;
}

Platform::Task<> TweenCorrect::PlayAsync(Platform::Node* leftBase, const std::vector<SpriteButtonWithNumberSimple*>& leftSpriteButtons,
                                         Platform::Node* rightBase, const std::vector<SpriteButtonWithNumberSimple*>& rightSpriteButtons) {
    // Play reads both lists before the first suspension, so the references are not needed once the
    // task waits.
    Platform::Sequence sequence = Play(leftBase, leftSpriteButtons, rightBase, rightSpriteButtons);
    co_await TweenAddToExtensionMethods::AddTo(sequence, this);
}

}  // namespace MyProject::NumberSelectTotalCount2
