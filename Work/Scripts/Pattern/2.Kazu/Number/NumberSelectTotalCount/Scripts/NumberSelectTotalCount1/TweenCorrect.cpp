/*
 * Plays the animation for a right answer in two stages. Play builds one sequence that moves the
 * addends, gathers the pictures and reads the formula, while the frames and signs fade on tweens
 * of their own beside it. PlayTotalCount is separate, so the caller can count the pictures first
 * and show the total afterwards. The Async forms wrap these two for awaiting.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/NumberSelectTotalCount1/TweenCorrect.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/Common/NumberSelectTotalCountFormula.h"

namespace MyProject::NumberSelectTotalCount1 {

// NumberSelectTotalCount2 has a TweenCorrect too, so the registered name carries a prefix to tell
// the two apart.
PLATFORM_REGISTER_COMPONENT(TweenCorrect, NumberSelectTotalCount1TweenCorrect);

namespace {
constexpr float kPauseBeforeFormula = 0.25f;
}  // namespace

Platform::Sequence TweenCorrect::Play(int leftValue, int rightValue, const std::vector<SpriteButtonWithNumberSimple*>& spriteButtons) {
    // Brings an earlier run to its end before the nodes are moved again, then starts with an empty
    // list.
    m_tweenList.CompleteAll();
    m_tweenList = TweenList();
    Platform::Sequence sequence = Platform::Sequence::Create();
    Platform::Node* left = m_leftNumber->GetNode();
    Platform::Node* right = m_rightNumber->GetNode();
    // Only x is reset, so a repeated run starts from the same place while y and z keep their
    // values.
    left->SetLocalPosition({0.0f, left->LocalPosition().y, left->LocalPosition().z});
    right->SetLocalPosition({0.0f, right->LocalPosition().y, right->LocalPosition().z});
    // Both ends sit one unit left of the mirror pair, where the formula's middle is.
    sequence.Append(Platform::DOLocalMoveX(left, m_moveNumberEndValue - 1.0f, m_moveDuration).SetEase(m_moveEase));
    // With an end value of 3 the left number stops at 3 - 1 = 2 and the right one at -1 - 3 = -4,
    // each in its own parent's space; the midpoint is -1.
    sequence.Join(Platform::DOLocalMoveX(right, -1.0f - m_moveNumberEndValue, m_moveDuration).SetEase(m_moveEase));
    ITweenOneShotExtensionMethods::Play(std::vector<ITweenOneShot*>{m_leftFrame.Get(), m_rightFrame.Get()});

    NumberSelectTotalCount::JoinGathering(sequence, spriteButtons,
                                          {.parent = m_parent.Get(), .spacing = glm::vec2(m_layoutSpacing), .duration = m_moveDuration, .ease = m_moveEase,
                                           .delay = m_moveDelay, .scale = m_scaleEndValue, .isRelative = true, .isSprite = true});
    ITweenOneShotExtensionMethods::Play(std::vector<ITweenOneShot*>{m_centerFrame.Get(), m_plusText.Get(), m_equalText.Get()});

    sequence.AppendInterval(kPauseBeforeFormula);
    // The parts are listed in reading order: left number, plus, right number, equals. The total is
    // left out because PlayTotalCount shows it later.
    NumberSelectTotalCount::AppendFormulaReading(sequence, this, {m_leftNumber.Get(), m_plusTextJump.Get(), m_rightNumber.Get(), m_equalTextJump.Get()},
                                                 leftValue, rightValue, m_jumpInterval);
    sequence.AppendInterval(m_endInterval);
    sequence.SetLink(GetNode());
    // Kept so that the next Play can complete this sequence if it is still running.
    m_tweenList.Add(sequence);
    return sequence;
}

Platform::Task<> TweenCorrect::PlayAsync(int leftValue, int rightValue, const std::vector<SpriteButtonWithNumberSimple*>& spriteButtons) {
    Platform::Sequence sequence = Play(leftValue, rightValue, spriteButtons);
    co_await TweenAddToExtensionMethods::AddTo(sequence, this);
}

Platform::Tween TweenCorrect::PlayTotalCount(int totalValue) {
    Sorvel::TextExtensionMethods::SetText(m_totalText.Get(), totalValue);
    return m_totalTextScale->PlayTween();
}

Platform::Task<> TweenCorrect::PlayTotalCountAsync(int totalValue) {
    Platform::Tween pop = PlayTotalCount(totalValue);
    co_await TweenAddToExtensionMethods::AddTo(pop, this);
}

}  // namespace MyProject::NumberSelectTotalCount1
