/*
 * Builds the heap from a stage, one cloned block for each unit of column height, and supplies its
 * entrance tween. A block turns grid coordinates into a slanted position, a picture and a draw
 * order. Blocks::Setup places the clones, sorts them, measures them and shifts them so the heap is
 * centred; the sorted list then also sets the order of the entrance, so Setup has to run before
 * PlayFadeInTween.
 */
#include "Work/Scripts/Pattern/2.Kazu/BlockCount/Scripts/Common/Blocks.h"
#include <limits>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::BlockCount1 {

PLATFORM_REGISTER_COMPONENT(Block, BlockCount1Block);
PLATFORM_REGISTER_COMPONENT(Blocks, BlockCount1Blocks);

// A step in x goes right and a little down, a step in z left and down, a step in y straight up.
// Block (1, 1, 1) lands at (0.4375, 0.25).
glm::vec2 Block::LocalPositionOf(int x, int y, int z) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y), fz = static_cast<float>(z);
    return {1.0625f * fx - 0.625f * fz, 1.125f * fy - 0.3125f * fx - 0.5625f * fz};
}

void Block::Setup(int x, int y, int z) {
    m_x = x;
    m_y = y;
    m_z = z;
    SetLocalPosition(LocalPositionOf(x, y, z));
    if (m_sprites.size() < 2) throw Platform::IndexOutOfRangeException("a block needs the pictures of even and odd layers");
    // Even layers take picture 0 and odd ones picture 1, which makes stacked layers
    // distinguishable.
    m_spriteRenderer->SetSprite(m_sprites[static_cast<size_t>(y % 2)].Shared());
    // Block (2, 1, 3) gets 15. Layers stay apart only while x + z is at most 9; the number is
    // drawn one step above its own block.
    m_sortingOrder = x + z + 10 * y;
    m_spriteRenderer->SetSortingOrder(m_sortingOrder);
    m_numberText->SetSortingOrder(m_sortingOrder + 1);
}

Platform::Sequence Block::PlayFadeInTween(float duration, float moveYFromValue) {
    Platform::Node* picture = m_spriteRenderer->GetNode();
    // Read before the tween sets its starting height, as this is where the picture must come to
    // rest. Only the picture moves, so the block's own place in the heap is untouched.
    const float restY = picture->LocalPosition().y;
    Platform::Sequence sequence = Platform::Sequence::Create().SetLink(GetNode());
    sequence.Join(Platform::DOFade(m_spriteRenderer.Get(), 1.0f, duration).From(0.0f).SetEase(Platform::Ease::OutCubic));
    sequence.Join(Platform::DOLocalMoveY(picture, restY, duration).From(moveYFromValue).SetEase(Platform::Ease::OutBack));
    sequence.Pause();
    return sequence;
}

namespace BlocksLayout {
Bounds Measure(const std::vector<glm::vec2>& positions) {
    if (positions.empty()) throw Platform::InvalidOperationException("a heap without blocks has no bounds");
    constexpr float inf = std::numeric_limits<float>::infinity();
    glm::vec2 lo{inf, inf}, hi{-inf, -inf};
    for (const glm::vec2& p : positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
    // Moves the middle of the bounds to the origin. Centres at (0, 0) and (2, 1) give (-1, -0.5),
    // and a size of (2, 1) plus one whole sprite.
    const glm::vec2 offset = -(lo + hi) / 2.0f;
    const glm::vec2 half = Blocks::SpriteSize / 2.0f;
    return {offset, (hi + offset + half) - (lo + offset - half)};
}
}  // namespace BlocksLayout

void Blocks::Setup(const Stage& stage) {
    m_list = {};
    m_list.reserve(static_cast<size_t>(stage.BlockCount()));
    for (int x = 0; x < stage.Width(); ++x)
        for (int z = 0; z < stage.Depth(); ++z)
            for (int y = 0; y < stage.Get(x, z); ++y) {
                Block* block = Sorvel::ObjectInstantiateExtensionMethods::InstantiateFromSceneObject(m_blockSource.Get());
                block->Setup(x, y, z);
                m_list.push_back(block);
            }
    BlocksLayout::SortForDisplay(m_list);
    std::vector<glm::vec2> positions;
    for (Block* block : m_list) positions.push_back(block->localPositionXY());
    const BlocksLayout::Bounds bounds = BlocksLayout::Measure(positions);
    m_offset = bounds.offset;
    m_size = bounds.size;
    // Shifted only after measuring, and all by the same offset, so the blocks keep their places
    // relative to each other. A stage without blocks never gets here, because Measure throws.
    for (Block* block : m_list) block->AddLocalPosition(m_offset);
    const glm::vec3 scale = m_base->LocalScale();
    m_base->SetLocalScale({m_size.x, m_size.y, scale.z});
}

Platform::Sequence Blocks::PlayFadeInTween() {
    Platform::Sequence sequence = Platform::Sequence::Create().SetLink(GetNode());
    for (size_t i = 0; i < m_list.size(); ++i)
        sequence.Insert(m_delay * static_cast<float>(i), m_list[i]->PlayFadeInTween(m_duration, m_moveYFromValue));
    return sequence;
}

}  // namespace MyProject::BlockCount1
