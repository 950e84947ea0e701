/*
 * Places, draws and animates the blocks of a world-space heap. Blocks::Setup has HeapBuild make
 * the copies, calling Block::Setup on each, and then centre them and size the base. The fall-in
 * runs over the list this leaves behind, so Setup must come first.
 */
#include "Work/Scripts/Common/Core/BlockCount/Blocks.h"
#include <limits>
#include <glm/common.hpp>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::BlockCount1 {

PLATFORM_REGISTER_COMPONENT(Block, BlockCount1Block);
PLATFORM_REGISTER_COMPONENT(Blocks, BlockCount1Blocks);

glm::vec2 Block::LocalPositionOf(int x, int y, int z) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y), fz = static_cast<float>(z);
    // A step in x goes right and slightly down, one in z left and down, one in y straight up: (2,
    // 1, 1) lands at (1.5, -0.0625).
    return {1.0625f * fx - 0.625f * fz, 1.125f * fy - 0.3125f * fx - 0.5625f * fz};
}

void Block::Setup(int x, int y, int z) {
    m_x = x;
    m_y = y;
    m_z = z;
    SetLocalPosition(LocalPositionOf(x, y, z));
    if (m_sprites.size() < 2) throw Platform::IndexOutOfRangeException("a block needs the pictures of even and odd layers");
    m_spriteRenderer->SetSprite(m_sprites[static_cast<size_t>(y % 2)].Shared());
    // Block (1, 2, 3) gets 24 and its number text 25. A layer stays above the one below, number
    // texts included, while x + z is at most 8.
    m_sortingOrder = x + z + 10 * y;
    m_spriteRenderer->SetSortingOrder(m_sortingOrder);
    m_numberText->SetSortingOrder(m_sortingOrder + 1);
}

Platform::Sequence Block::PlayFadeInTween(float duration, float moveYFromValue) {
    return HeapBuild::PictureFallIn(GetNode(), m_spriteRenderer.Get(), m_spriteRenderer->GetNode(), duration, moveYFromValue);
}

namespace HeapBuild {
Bounds Measure(const std::vector<glm::vec2>& positions) {
    if (positions.empty()) throw Platform::InvalidOperationException("a heap without blocks has no bounds");
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Starting from inverted infinities lets the first position set both corners.
    glm::vec2 lo{inf, inf}, hi{-inf, -inf};
    for (const glm::vec2& p : positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
    const glm::vec2 offset = -(lo + hi) / 2.0f;
    const glm::vec2 half = kSpriteSize / 2.0f;
    // The offset cancels out of the size: positions from (0, 0) to (2, 1) give offset (-1, -0.5)
    // and size (3.75, 3).
    return {offset, (hi + offset + half) - (lo + offset - half)};
}

Platform::Sequence PictureFallIn(Platform::Node* link, Platform::IColorTarget* picture, Platform::Node* pictureNode, float duration, float moveYFromValue) {
    // The resting height is read before From(moveYFromValue) can move the picture off it.
    const float restY = pictureNode->LocalPosition().y;
    Platform::Sequence sequence = Platform::Sequence::Create().SetLink(link);
    sequence.Join(Platform::DOFade(picture, 1.0f, duration).From(0.0f).SetEase(Platform::Ease::OutCubic));
    sequence.Join(Platform::DOLocalMoveY(pictureNode, restY, duration).From(moveYFromValue).SetEase(Platform::Ease::OutBack));
    sequence.Pause();
    return sequence;
}
}  // namespace HeapBuild

void Blocks::Setup(const Stage& stage) {
    // Each block needs its coordinates and place before Build sorts by them and Centre measures
    // them.
    m_list = HeapBuild::Build(m_blockSource.Get(), stage, [](Block& block, int x, int y, int z) { block.Setup(x, y, z); });
    const HeapBuild::Bounds bounds = HeapBuild::Centre(m_list, m_base.Get());
    m_offset = bounds.offset;
    m_size = bounds.size;
}

Platform::Sequence Blocks::PlayFadeInTween() { return HeapBuild::FallIn(GetNode(), m_list, m_delay, m_duration, m_moveYFromValue); }

}  // namespace MyProject::BlockCount1
