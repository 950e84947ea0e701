/*
 * Builds a picture of stacked blocks from a stage and plays its entrance. UIBlocks::Setup makes
 * one UIBlock per unit of height in each cell, sorts them for display, measures them and shifts
 * them all by one offset, and fits the base to the measured size. The sorted list is kept, and its
 * order later sets the order in which the blocks fade in, so Setup has to run before
 * PlayFadeInTween.
 */
#include "Work/Scripts/Pattern/2.Kazu/BlockCount/Scripts/Common/UIBlocks.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Pattern/2.Kazu/BlockCount/Scripts/Common/Blocks.h"

namespace MyProject::BlockCount1 {

PLATFORM_REGISTER_COMPONENT(UIBlock, BlockCount1UIBlock);
PLATFORM_REGISTER_COMPONENT(UIBlocks, BlockCount1UIBlocks);

glm::vec2 UIBlock::LocalPositionXY() const {
    if (Platform::RectTransform* rect = rectTransform()) return rect->LocalPivotPosition();
    const glm::vec3 p = GetNode()->LocalPosition();
    return {p.x, p.y};
}

void UIBlock::SetLocalPositionXY(glm::vec2 position) {
    // A canvas node is placed by its anchored position; its local position follows from it.
    if (Platform::RectTransform* rect = rectTransform()) {
        rect->SetAnchoredPosition(rect->AnchoredPositionFor(position));
        return;
    }
    const glm::vec3 p = GetNode()->LocalPosition();
    GetNode()->SetLocalPosition({position.x, position.y, p.z});
}

void UIBlock::AddLocalPositionXY(glm::vec2 offset) { SetLocalPositionXY(LocalPositionXY() + offset); }

void UIBlock::Setup(int x, int y, int z, float rate) {
    m_x = x;
    m_y = y;
    m_z = z;
    // The grid position is scaled by rate here, so the offset that UIBlocks adds later is applied
    // on top of scaled coordinates.
    SetLocalPositionXY(Block::LocalPositionOf(x, y, z) * rate);
    // Guards the index below, which is 0 for even layers and 1 for odd ones; sprites beyond the
    // first two are not used.
    if (m_sprites.size() < 2) throw Platform::IndexOutOfRangeException("a block needs the pictures of even and odd layers");
    m_image->SetSprite(m_sprites[static_cast<size_t>(y % 2)].Shared());
    // A layer outweighs the place within it as long as x + z stays below 10: block (1, 3, 2) gets
    // 1 + 2 + 30 = 33, and the one above it 43.
    m_sortingOrder = x + z + 10 * y;
}

// Call this while the picture is at rest, because its current height becomes the end of the move.
// Only the picture's node moves, so the block's own position, which the layout depends on, is
// untouched. The sequence is handed back paused, leaving its start to the caller.
Platform::Sequence UIBlock::PlayFadeInTween(float duration, float moveYFromValue) {
    Platform::Node* picture = m_image->GetNode();
    const float restY = picture->LocalPosition().y;
    Platform::Sequence sequence = Platform::Sequence::Create().SetLink(GetNode());
    sequence.Join(Platform::DOFade(m_image.Get(), 1.0f, duration).From(0.0f).SetEase(Platform::Ease::OutCubic));
    sequence.Join(Platform::DOLocalMoveY(picture, restY, duration).From(moveYFromValue).SetEase(Platform::Ease::OutBack));
    sequence.Pause();
    return sequence;
}

void UIBlocks::Setup(const Stage& stage) {
    m_list = {};
    m_list.reserve(static_cast<size_t>(stage.BlockCount()));
    // Each cell is filled from layer 0 up to its height, so a cell of height 0 adds no block.
    for (int x = 0; x < stage.Width(); ++x)
        for (int z = 0; z < stage.Depth(); ++z)
            for (int y = 0; y < stage.Get(x, z); ++y) {
                UIBlock* block = Sorvel::ObjectInstantiateExtensionMethods::InstantiateFromSceneObject(m_blockSource.Get());
                block->Setup(x, y, z, m_rate);
                m_list.push_back(block);
            }
    BlocksLayout::SortForDisplay(m_list);
    std::vector<glm::vec2> positions;
    for (UIBlock* block : m_list) positions.push_back(block->LocalPositionXY());
    // The block extent is added in heap units, not scaled by m_rate.
    const BlocksLayout::Bounds bounds = BlocksLayout::Measure(positions);
    m_offset = bounds.offset;
    m_size = bounds.size;
    // Positions are measured first and shifted afterwards; since every block gets the same offset,
    // their arrangement is unchanged.
    for (UIBlock* block : m_list) block->AddLocalPositionXY(m_offset);
    const glm::vec3 scale = m_base->LocalScale();
    // Only width and height follow the blocks; the depth scale is kept.
    m_base->SetLocalScale({m_size.x, m_size.y, scale.z});
}

Platform::Sequence UIBlocks::PlayFadeInTween() {
    Platform::Sequence sequence = Platform::Sequence::Create().SetLink(GetNode());
    // Starts are staggered by m_delay and may overlap: with a delay of 0.1 the fourth block starts
    // at 0.3, whatever m_duration is. An empty list gives an empty sequence.
    for (size_t i = 0; i < m_list.size(); ++i)
        sequence.Insert(m_delay * static_cast<float>(i), m_list[i]->PlayFadeInTween(m_duration, m_moveYFromValue));
    return sequence;
}

}  // namespace MyProject::BlockCount1
