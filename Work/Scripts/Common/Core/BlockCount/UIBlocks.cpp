/*
 * Turns a stage into a heap of canvas blocks and plays its entrance. UIBlocks::Setup gives
 * HeapBuild a callback that passes the grid coordinates to UIBlock::Setup, then has the finished
 * list centred and keeps the resulting offset and size. PlayFadeInTween works on that stored list,
 * so it has blocks to animate only after Setup.
 */
#include "Work/Scripts/Common/Core/BlockCount/UIBlocks.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Core/BlockCount/Blocks.h"
#include "Work/Scripts/Common/Core/BlockCount/HeapBuild.h"

namespace MyProject::BlockCount1 {

PLATFORM_REGISTER_COMPONENT(UIBlock, BlockCount1UIBlock);
PLATFORM_REGISTER_COMPONENT(UIBlocks, BlockCount1UIBlocks);

glm::vec2 UIBlock::LocalPositionXY() const {
    if (Platform::RectTransform* rect = rectTransform()) return rect->LocalPivotPosition();
    const glm::vec3 p = GetNode()->LocalPosition();
    return {p.x, p.y};
}

// Takes a local position on both paths, matching what LocalPositionXY returns, so
// AddLocalPositionXY can read, add and write back. A plain node keeps its z.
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
    SetLocalPositionXY(Block::LocalPositionOf(x, y, z) * rate);
    if (m_sprites.size() < 2) throw Platform::IndexOutOfRangeException("a block needs the pictures of even and odd layers");
    // Layers alternate between the first two pictures: y = 0 and y = 2 take entry 0, y = 3 takes
    // entry 1.
    m_image->SetSprite(m_sprites[static_cast<size_t>(y % 2)].Shared());
    // A higher layer outranks a lower one as long as x + z stays below 10: x = 2, y = 3, z = 1
    // gives 33.
    m_sortingOrder = x + z + 10 * y;
}

Platform::Sequence UIBlock::PlayFadeInTween(float duration, float moveYFromValue) {
    return HeapBuild::PictureFallIn(GetNode(), m_image.Get(), m_image->GetNode(), duration, moveYFromValue);
}

void UIBlocks::Setup(const Stage& stage) {
    const float rate = m_rate;
    // The rate is copied into the callback, which therefore needs no access to this object.
    m_list = HeapBuild::Build(m_blockSource.Get(), stage, [rate](UIBlock& block, int x, int y, int z) { block.Setup(x, y, z, rate); });
    // The block extent is added in heap units, not scaled by m_rate.
    const HeapBuild::Bounds bounds = HeapBuild::Centre(m_list, m_base.Get());
    m_offset = bounds.offset;
    m_size = bounds.size;
}

Platform::Sequence UIBlocks::PlayFadeInTween() { return HeapBuild::FallIn(GetNode(), m_list, m_delay, m_duration, m_moveYFromValue); }

}  // namespace MyProject::BlockCount1
