/*
 * Fills a layout with copies of one source picture and spaces out their sorting orders. Setup
 * assigns the list that SpriteButtons() returns, so it has to run before anyone reads that list.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/NumberSelectTotalCount4/SpriteButtonLayout.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SortingGroup.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"

namespace MyProject::NumberSelectTotalCount4 {

PLATFORM_REGISTER_COMPONENT(SpriteButtonLayout, NumberSelectTotalCount4SpriteButtonLayout);

void SpriteButtonLayout::Setup(int count, const std::shared_ptr<Platform::Sprite>& commonSprite) {
    m_spriteButtons = CountingChoice::ClonePictures(m_spriteButtonSource.Get(), count, GetNode(), m_maxColumn, m_layoutSpacing, commonSprite);
    // The index is added to the copy's own order: copies starting at 5 become 5, 6, 7. A copy
    // without a SortingGroup keeps its order.
    for (size_t i = 0; i < m_spriteButtons.size(); ++i)
        if (auto* group = m_spriteButtons[i]->GetNode()->GetComponent<Platform::SortingGroup>())
            group->SetSortingOrder(group->sortingOrder() + static_cast<int>(i));
}

}  // namespace MyProject::NumberSelectTotalCount4
