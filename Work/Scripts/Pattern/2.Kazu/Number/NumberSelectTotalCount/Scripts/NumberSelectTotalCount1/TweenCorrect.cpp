#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/NumberSelectTotalCount1/TweenCorrect.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace MyProject::NumberSelectTotalCount1 {

PLATFORM_REGISTER_COMPONENT(TweenCorrect, NumberSelectTotalCount1TweenCorrect);

namespace {
constexpr float kPauseBeforeFormula = 0.25f;
constexpr int kGatherColumns = 5;
}  // namespace

Platform::Sequence TweenCorrect::Play(int leftValue, int rightValue, const std::vector<SpriteButtonWithNumberSimple*>& spriteButtons) {
    m_tweenList.CompleteAll();
    m_tweenList = TweenList();
    Platform::Sequence sequence = Platform::Sequence::Create();
    Platform::Node* left = m_leftNumber->GetNode();
    Platform::Node* right = m_rightNumber->GetNode();
    left->SetLocalPosition({0.0f, left->LocalPosition().y, left->LocalPosition().z});
    right->SetLocalPosition({0.0f, right->LocalPosition().y, right->LocalPosition().z});
    // Both ends sit one unit left of the mirror pair, where the formula's middle is.
    sequence.Append(Platform::DOLocalMoveX(left, m_moveNumberEndValue - 1.0f, m_moveDuration).SetEase(m_moveEase));
    sequence.Join(Platform::DOLocalMoveX(right, -1.0f - m_moveNumberEndValue, m_moveDuration).SetEase(m_moveEase));
    ITweenOneShotExtensionMethods::Play(std::vector<ITweenOneShot*>{m_leftFrame.Get(), m_rightFrame.Get()});

    const std::vector<glm::vec2> positions =
        LayoutPositionCalculator::GetPositions(static_cast<int>(spriteButtons.size()), kGatherColumns, glm::vec2(m_layoutSpacing));
    for (size_t k = 0; k < spriteButtons.size(); ++k) {
        Platform::Node* node = spriteButtons[k]->GetNode();
        Sorvel::NodeExtensionMethods::SetParent(node, m_parent.Get());
        const float delay = m_moveDelay * static_cast<float>(k);
        sequence.Join(Platform::DOLocalMove(node, glm::vec3(positions[k], 0.0f), m_moveDuration).SetEase(m_moveEase).SetDelay(delay));
        Platform::Node* sprite = node->ChildCount() > 0 ? node->GetChild(0) : node;
        sequence.Join(Platform::DOScale(sprite, m_scaleEndValue, m_moveDuration).SetRelative(true).SetEase(m_moveEase).SetDelay(delay));
    }
    ITweenOneShotExtensionMethods::Play(std::vector<ITweenOneShot*>{m_centerFrame.Get(), m_plusText.Get(), m_equalText.Get()});

    const Platform::Ref<TweenCorrect> self(this);
    const std::string plus = WorkTexts::Shipped("formula.plus").voice;
    const std::string equal = WorkTexts::Shipped("formula.equal").voice;
    const auto part = [self](UITweenJumpOneShot* hop, std::function<void(TweenCorrect*)> voice) {
        return [self, hop, voice] {
            if (auto* c = self.Get()) {
                voice(c);
                if (hop) hop->PlayTween();
            }
        };
    };
    sequence.AppendInterval(kPauseBeforeFormula);
    sequence.AppendCallback(part(m_leftNumber.Get(), [leftValue](TweenCorrect* c) { VoiceNumberTypeExtensionMethods::Play(c, leftValue); }));
    sequence.AppendInterval(m_jumpInterval);
    sequence.AppendCallback(part(m_plusTextJump.Get(), [plus](TweenCorrect* c) { VoicePlayer::Play(c, plus); }));
    sequence.AppendInterval(m_jumpInterval);
    sequence.AppendCallback(part(m_rightNumber.Get(), [rightValue](TweenCorrect* c) { VoiceNumberTypeExtensionMethods::Play(c, rightValue); }));
    sequence.AppendInterval(m_jumpInterval);
    sequence.AppendCallback(part(m_equalTextJump.Get(), [equal](TweenCorrect* c) { VoicePlayer::Play(c, equal); }));
    sequence.AppendInterval(m_endInterval);
    sequence.SetLink(GetNode());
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
