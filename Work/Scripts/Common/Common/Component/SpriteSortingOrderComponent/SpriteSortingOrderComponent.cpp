/*
 * Turns a node's world height into a drawing order and, on each update, writes it to the node's
 * sorting group.
 */
#include "Work/Scripts/Common/Common/Component/SpriteSortingOrderComponent/SpriteSortingOrderComponent.h"
#include <algorithm>
#include <cmath>
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SortingGroup.h"

namespace MyProject::Number {

PLATFORM_REGISTER_COMPONENT(SpriteSortingOrderComponent, NumberSpriteSortingOrderComponent);

int SpriteSortingOrderComponent::SortingOrderAt(float worldY) {
    // Heights outside the range are clamped to its ends. Height 0 gives t = 0.5 and order 7.5,
    // which becomes 8; height -3 gives 12.
    const float t = std::clamp((worldY - MIN_POSITION_Y) / (MAX_POSITION_Y - MIN_POSITION_Y), 0.0f, 1.0f);
    const float order = static_cast<float>(MAX_SORTING_ORDER) - static_cast<float>(MAX_SORTING_ORDER - MIN_SORTING_ORDER) * t;
    // The default rounding mode rounds halves to the even neighbour.
    return static_cast<int>(std::nearbyint(order));
}

void SpriteSortingOrderComponent::Update() {
    auto* group = m_sortingGroupCache.Get(this).Get();
    if (!group) return;
    const int order = SortingOrderAt(GetNode()->Position().y);
    // Written only on a change, so a resting picture leaves its group alone.
    if (group->sortingOrder() != order) group->SetSortingOrder(order);
}

}  // namespace MyProject::Number
