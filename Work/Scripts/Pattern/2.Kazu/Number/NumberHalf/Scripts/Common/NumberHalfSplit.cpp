/*
 * Parts the pictures into two halves, then moves the second and counts both. SplitAt does its work
 * at once and returns the groups with the target places; MoveAndCountAsync takes that result and
 * plays it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/Common/NumberHalfSplit.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"

namespace MyProject::NumberHalf::NumberHalfSplit {

Split SplitAt(const Pictures& pictures, int half, glm::vec2 spacing, Platform::Node* parent) {
    Split split;
    std::pair<Pictures, Pictures> halves = Sorvel::EnumerableExtensionMethods::Partition(pictures, half);
    split.first = std::move(halves.first);
    split.rest = std::move(halves.second);
    // There are half places whatever the number of pictures, so the rest fits exactly when the
    // pictures are twice the half, as 8 are with a half of 4.
    split.row = LayoutPositionCalculator::GetPositions(half, spacing);
    for (SpriteButtonWithNumberSimple* picture : split.rest) picture->GetNode()->SetParent(parent, true);
    return split;
}

// The split is taken by value, so its lists stay in the coroutine's frame across both awaits.
Platform::Task<> MoveAndCountAsync(const Platform::Component* owner, Split split) {
    Platform::Sequence sequence = Platform::Sequence::Create();
    MyProject::SequenceExtensionMethods::DOLayoutPositions(sequence, MyProject::SequenceExtensionMethods::Nodes(split.rest), split.row);
    co_await TweenAddToExtensionMethods::AddTo(sequence, owner);
    namespace Sprites = SpriteButtonWithNumberSimpleExtensionMethods;
    auto first = Sprites::AsItems(split.first);
    auto rest = Sprites::AsItems(split.rest);
    co_await Sprites::PlaySequenceFastAllAsync(std::move(first), owner, std::move(rest));
}

}  // namespace MyProject::NumberHalf::NumberHalfSplit
