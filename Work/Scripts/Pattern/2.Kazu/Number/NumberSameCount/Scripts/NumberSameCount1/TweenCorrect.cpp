/*
 * Plays the closing after a right answer in two stages: the pictures leave their panels for
 * aligned rows under m_parent, then all groups are counted together. PlayAsync takes its goals
 * from Target and finishes the moves before the counting begins. It moves the pictures to another
 * parent for good, so a screen can play it once.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSameCount/Scripts/NumberSameCount1/TweenCorrect.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceTypeExtensionMethods.h"
#include "Base/Scripts/Master/VoiceMaster/VoiceType.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSameCount/Scripts/NumberSameCount1/NumberPanel.h"

namespace MyProject::NumberSameCount1 {

PLATFORM_REGISTER_COMPONENT(TweenCorrect, NumberSameCount1TweenCorrect);

namespace Sprites = SpriteButtonWithNumberSimpleExtensionMethods;

namespace {
// Used as the interval rate when the largest count is above five; smaller counts keep the default
// of the options.
constexpr float kOverFiveIntervalRate = 0.875f;
constexpr float kBeforeCountSeconds = 0.25f;
}  // namespace

// All groups share the slots of the largest count, so rows start at the same x and a shorter one
// ends early. With maxNumber 4 and a spacing of 1.3 the slots are at -1.95, -0.65, 0.65 and 1.95,
// and a group of three takes the first three. A k or group beyond its range throws from at().
glm::vec2 TweenCorrect::Target(int groupCount, int maxNumber, int group, int k, glm::vec2 layoutSpacing) {
    const std::vector<glm::vec2> rows = LayoutPositionCalculator::GetPositions(groupCount, 1, layoutSpacing);
    const std::vector<glm::vec2> slots = LayoutPositionCalculator::GetPositions(maxNumber, layoutSpacing);
    return {slots.at(static_cast<size_t>(k)).x, rows.at(static_cast<size_t>(group)).y};
}

Platform::Task<> TweenCorrect::PlayAsync(std::vector<NumberPanel*> numberPanels, bool isOver5, int maxNumber, int maxNumberIndex, VoiceType voiceType,
                                         Platform::Component* button) {
    const int groupCount = static_cast<int>(numberPanels.size());
    Platform::Sequence sequence = Platform::Sequence::Create();
    for (int i = 0; i < groupCount; ++i) {
        const std::vector<SpriteButtonWithNumberSimple*>& pictures = numberPanels[static_cast<size_t>(i)]->SpriteButtons();
        for (size_t k = 0; k < pictures.size(); ++k) {
            Platform::Node* node = pictures[k]->GetNode();
            // Comes before the move is made, since the target is a local position under m_parent,
            // common to all groups.
            node->SetParent(m_parent.Get());
            const glm::vec2 target = Target(groupCount, maxNumber, i, static_cast<int>(k), m_layoutSpacing);
            // The delay depends on k alone, so the groups move in step. At the default 0.05 and
            // 0.4 seconds the third picture starts at 0.1 and arrives at 0.5.
            sequence.Insert(static_cast<float>(k) * m_moveDelay,
                            Platform::DOLocalMove(node, glm::vec3(target, 0.0f), m_moveDuration).SetEase(m_moveEase));
        }
    }
    // The backdrop is optional; without one the closing plays the same.
    if (auto* backdrop = m_tweenFadeInOneShot.Get()) backdrop->PlayTween();
    for (NumberPanel* panel : numberPanels) TweenFadeOutOneShotExtensionMethods::PlayFadeOut(panel);
    // Bound to the destroy token, so the wait does not outlive this component.
    co_await Platform::ToTask(sequence, GetNode()->DestroyToken(), Platform::TweenCancelBehaviour::KillAndCancelAwait);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kBeforeCountSeconds);

    // One task a group, awaited together below, so the closing goes on when the longest count is
    // done.
    std::vector<Platform::Task<>> counts;
    for (int i = 0; i < groupCount; ++i) {
        Sprites::SequenceOptions options;
        options.isSkipVoice = true;
        // Only the group with the largest count sounds, so simultaneous counts do not double their
        // effects and the sound runs to the last step. Spoken numbers are off for all.
        options.isSkipSe = i != maxNumberIndex;
        if (isOver5) options.intervalRate = kOverFiveIntervalRate;
        counts.push_back(Sprites::PlaySequenceAsync(numberPanels[static_cast<size_t>(i)]->PlayableNumberSequenceEffects(), this, options));
    }
    Platform::Task<> all = Platform::WhenAll(std::move(counts));
    co_await all;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    VoiceTypeExtensionMethods::Play(voiceType, this);
    co_await WorkMixConst::DelayCorrectSeconds(this);
}

}  // namespace MyProject::NumberSameCount1
