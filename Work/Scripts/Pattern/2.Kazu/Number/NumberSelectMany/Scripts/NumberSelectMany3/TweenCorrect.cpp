/*
 * Moves the mixed pictures into one block per group, then plays the count of each block, one after
 * the other. All moves and scalings run together in one sequence, and counting starts when that
 * has ended.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/NumberSelectMany3/TweenCorrect.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace MyProject::NumberSelectMany3 {

PLATFORM_REGISTER_COMPONENT(TweenCorrect, NumberSelectMany3TweenCorrect);

namespace {
// With five columns a group of four fits in one row, while six need a second.
constexpr int kBlockColumns = 5;
}

// Both lists are taken by value, so they live in the coroutine frame for as long as the animation
// runs.
Platform::Task<> TweenCorrect::PlayAsync(std::vector<SpriteButtonWithNumberSimple*> all, std::vector<std::vector<SpriteButtonWithNumberSimple*>> groups) {
    SpriteButtonWithNumberSimpleExtensionMethods::ReadySequence(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(all));
    Platform::Sequence sort = Platform::Sequence::Create();
    for (size_t g = 0; g < groups.size(); ++g) {
        // Each group needs its own offset; at() throws when there are more groups than offsets.
        const glm::vec2 offset = m_layoutPositionOffsets.at(g);
        const std::vector<glm::vec2> targets = LayoutPositionCalculator::GetPositions(static_cast<int>(groups[g].size()), kBlockColumns, m_layoutSpacing);
        for (size_t k = 0; k < groups[g].size(); ++k) {
            SpriteButtonWithNumberSimple* picture = groups[g][k];
            // The block's positions are shifted as a whole: with the default offsets group 0 moves
            // 4.5 to the left and group 1 moves 4.5 to the right.
            const glm::vec2 at = targets[k] + offset;
            sort.Join(Platform::DOLocalMove(picture->GetNode(), glm::vec3(at, 0.0f), m_moveDuration).SetEase(m_moveEase));
            // The scaling acts on the sprite holder, not on the node being moved; a picture
            // without a holder just moves.
            if (Platform::Node* holder = picture->SpriteHolder()) sort.Join(Platform::DOScale(holder, m_scaleEndValue, m_moveDuration).SetEase(m_moveEase));
        }
    }
    sort.SetLink(GetNode());
    co_await sort;
    for (const auto& group : groups) {
        // Ordered after the move, so that the count follows the sorted block and not the mixed
        // layout.
        const auto ordered = MyProjectUtils::OrderByTopLeftToBottomRight(group);
        Platform::Task<> counted = SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceAsync(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(ordered), this);
        co_await counted;
        co_await WorkMixConst::DelayCorrectSeconds(this);
    }
}

}  // namespace MyProject::NumberSelectMany3
