/*
 * Moves the pictures of a solved two-kind task into rows and then counts them kind by kind.
 * PlayAsync has two stages: one tween sequence slides the pictures and is awaited to its end, then
 * a loop plays the count of each group. Both stages walk the same ordered groups, so a picture's
 * place in the rows and its turn in the count agree.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectCount/Scripts/NumberSelectCount4/TweenCorrect.h"
#include <glm/geometric.hpp>
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::NumberSelectCount4 {

PLATFORM_REGISTER_COMPONENT(TweenCorrect, NumberSelectCount4TweenCorrect);

namespace Sprites = SpriteButtonWithNumberSimpleExtensionMethods;

namespace {
constexpr float kOverFiveIntervalRate = 0.875f;
constexpr float kBeforeCountSeconds = 0.25f;
}  // namespace

Platform::Task<> TweenCorrect::PlayAsync(std::vector<SpriteButtonWithNumberSimple*> allSpriteButtons,
                                         std::vector<std::vector<SpriteButtonWithNumberSimple*>> kinds, bool isOver5) {
    Sprites::ReadySequence(Sprites::AsItems(allSpriteButtons));
    // One place per picture of allSpriteButtons. The kinds together must not hold more pictures
    // than that list, or targets.at(k) throws.
    const std::vector<glm::vec2> targets = LayoutPositionCalculator::GetPositions(static_cast<int>(allSpriteButtons.size()), COLUMNS, m_layoutSpacing);
    // The other kind takes the first places.
    std::vector<std::vector<SpriteButtonWithNumberSimple*>> order{MyProjectUtils::OrderByTopLeftToBottomRight(kinds.at(1)),
                                                                  MyProjectUtils::OrderByTopLeftToBottomRight(kinds.at(0))};
    Platform::Sequence sequence = Platform::Sequence::Create();
    // Runs on across both kinds without a reset, so the asked kind continues where the other
    // stopped: after three others, the first asked picture takes index 3 and starts 3 * 0.05 =
    // 0.15 s in, with the default delay.
    size_t k = 0;
    for (const auto& kind : order)
        for (SpriteButtonWithNumberSimple* picture : kind) {
            Platform::Node* node = picture->GetNode();
            const glm::vec2 target = targets.at(k);
            const glm::vec3 at = node->LocalPosition();
            // Only x and y are compared and z is kept. A picture that stays still uses up its
            // index, so later targets and delays do not shift.
            if (glm::distance(glm::vec2(at), target) >= STILL_DISTANCE)
                sequence.Insert(static_cast<float>(k) * m_moveDelay, Platform::DOLocalMove(node, glm::vec3(target, at.z), m_moveDuration).SetEase(m_moveEase));
            ++k;
        }
    co_await Platform::ToTask(sequence, GetNode()->DestroyToken(), Platform::TweenCancelBehaviour::KillAndCancelAwait);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, kBeforeCountSeconds);

    Sprites::SequenceOptions options;
    if (isOver5) options.intervalRate = kOverFiveIntervalRate;
    for (size_t i = 0; i < order.size(); ++i) {
        co_await Sprites::PlaySequenceAsync(Sprites::AsItems(order[i]), this, options);
        // Not awaited: the hop starts once the second group is counted, and the delay below gives
        // it time before the task completes.
        if (i + 1 == order.size()) m_tweenSpriteCorrect->Play();
        co_await WorkMixConst::DelayCorrectSeconds(this);
    }
}

}  // namespace MyProject::NumberSelectCount4
