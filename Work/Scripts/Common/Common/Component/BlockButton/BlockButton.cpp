/*
 * Builds figures from the non-zero cells of a shape grid and wraps them as tappable answers. A
 * button's Setup first passes the shape to its BlockPanel or Shape, which makes one piece per
 * block and stores the bottom-right corner. The button then wires the tap, sizes the collider and
 * places the checkmark from that corner. Counting runs from the button through the figure to
 * CountAsync, which orders the pieces by where they stand at that moment. Both kinds of figure
 * share the helpers at the top, so a change there reaches both.
 */
#include "Work/Scripts/Common/Common/Component/BlockButton/BlockButton.h"
#include <algorithm>
#include <cmath>
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/ShapeButton/ShapeData.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include "Work/Scripts/Common/Common/Utils/NumberBlockUtils.h"

namespace MyProject::NumberHalf::NumberBoxCount1 {

PLATFORM_REGISTER_COMPONENT(BlockPanel, NumberBoxCount1BlockPanel);
PLATFORM_REGISTER_COMPONENT(ShapeSprite, NumberBoxCount1ShapeSprite);
PLATFORM_REGISTER_COMPONENT(Shape, NumberBoxCount1Shape);
PLATFORM_REGISTER_COMPONENT(BlockButton, NumberBoxCount1BlockButton);
PLATFORM_REGISTER_COMPONENT(ShapeButton, NumberBoxCount1ShapeButton);

namespace {

// The centres of the cells that hold a block, in cell order.
std::vector<glm::vec2> BlockPositions(const WisdomFallShape1::ShapeData& shapeData, float layoutSpacing) {
    // Positions are made for empty cells too, so blocks keep their places around the gaps. A grid
    // 2 wide holding 1, 0, 1, 1 keeps positions 0, 2 and 3.
    const std::vector<glm::vec2> cells = LayoutPositionCalculator::GetPositions(shapeData.Count(), shapeData.Width(), layoutSpacing);
    std::vector<glm::vec2> kept;
    for (int i = 0; i < shapeData.Count(); ++i)
        if (shapeData.List()[static_cast<size_t>(i)] != 0) kept.push_back(cells[static_cast<size_t>(i)]);
    return kept;
}

// The x and the y can come from different blocks. Centres (-0.5, 0.5), (0.5, 0.5) and (-0.5, -0.5)
// give (0.5, -0.5), where no block stands.
glm::vec2 RightBottom(const std::vector<glm::vec2>& positions, Platform::Node* panel) {
    // A shape with no blocks has no front() to start from; its corner is the origin.
    if (positions.empty()) return glm::vec2(0.0f);
    float right = positions.front().x, bottom = positions.front().y;
    for (const glm::vec2& p : positions) {
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
    }
    const glm::vec3 scale = panel->LossyScale();
    return {right * scale.x, bottom * scale.y};
}

// Top row first, each row from the left, by where the blocks stand in the world.
Platform::Task<> CountAsync(const Platform::Component* panel, const TweenJumpSetting& hop) {
    std::vector<CorrectNumberEffect*> effects = panel->GetNode()->GetComponentsInChildren<CorrectNumberEffect>(true);
    // With the tolerance, heights 1.0005 and 1.0 count as one row and are ordered by x, while 1.0
    // and 0.5 are ordered by height.
    std::stable_sort(effects.begin(), effects.end(), [](CorrectNumberEffect* a, CorrectNumberEffect* b) {
        const glm::vec3 pa = a->GetNode()->Position(), pb = b->GetNode()->Position();
        // A turned panel puts a row's blocks a hair apart in y; they still stand in one row.
        constexpr float kSameRow = 1e-3f;
        return std::abs(pa.y - pb.y) > kSameRow ? pa.y > pb.y : pa.x < pb.x;
    });
    return CorrectNumberEffectExtensionMethods::PlaySequenceAsync(std::move(effects), panel, hop);
}

// The offset goes right and down: corner (0.5, -0.5) with offset 0.5 puts the mark at (1.0, -1.0).
// Its z is kept.
void PlaceCheckmark(TweenCheckmark* checkmark, glm::vec2 rightBottom, float offset) {
    if (!checkmark) return;
    Platform::Node* node = checkmark->GetNode();
    const glm::vec3 at = node->LocalPosition();
    node->SetLocalPosition({rightBottom.x + offset, rightBottom.y - offset, at.z});
}

}  // namespace

void BlockPanel::Setup(const WisdomFallShape1::ShapeData& shapeData, CommonSpriteColorType colorType) {
    // The old nodes are destroyed before the list is cleared, since the list is how they are
    // found. Clearing alone would leave them on screen under the new figure.
    for (const auto& block : m_blocks)
        if (auto* b = block.Get()) Platform::Destroy(b->GetNode());
    m_blocks.clear();
    const std::shared_ptr<Platform::Sprite>& sprite = m_spriteSetting.GetSharedSprite(colorType);
    const std::vector<glm::vec2> positions = BlockPositions(shapeData, NumberBlockUtils::BLOCK_LAYOUT_SPACING);
    if (auto* source = m_spriteRendererSource.Get()) {
        for (Platform::SpriteRenderer* block : CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, positions)) {
            block->SetSprite(sprite);
            m_blocks.emplace_back(block);
        }
    }
    // Taken from the computed positions, not from the made blocks, so it is set even without a
    // source. The panel's scale is read here once; a later change of scale needs another Setup.
    m_rightBottomLocalPosition = RightBottom(positions, GetNode());
}

Platform::Task<> BlockPanel::PlayNumberEffectAsync() { return CountAsync(this, m_tweenJumpSetting); }

void ShapeSprite::Setup(const Platform::Color& color) {
    if (auto* renderer = m_spriteRenderer.Get()) renderer->SetColor(color);
}

// Works as BlockPanel::Setup does, but the caller gives the spacing and each piece tints itself.
void Shape::Setup(const WisdomFallShape1::ShapeData& shapeData, const Platform::Color& color, float layoutSpacing) {
    for (const auto& piece : m_shapeSprites)
        if (auto* p = piece.Get()) Platform::Destroy(p->GetNode());
    m_shapeSprites.clear();
    const std::vector<glm::vec2> positions = BlockPositions(shapeData, layoutSpacing);
    if (auto* source = m_shapeSpriteSource.Get()) {
        for (ShapeSprite* piece : CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, positions)) {
            piece->Setup(color);
            m_shapeSprites.emplace_back(piece);
        }
    }
    m_rightBottomLocalPosition = RightBottom(positions, GetNode());
}

Platform::Task<> Shape::PlayNumberEffectAsync() { return CountAsync(this, m_tweenJumpSetting); }

void BlockButton::Setup(const WisdomFallShape1::ShapeData& shapeData, CommonSpriteColorType colorType, std::function<void()> onClick) {
    BlockPanel* panel = m_blockPanel.Get();
    // Must run before PlaceCheckmark, which reads the corner computed here. The panel has to be
    // assigned, while the button, collider and checkmark may be left out.
    panel->Setup(shapeData, colorType);
    if (auto* button = m_button.Get()) button->SetOnClick(std::move(onClick));
    const float spacing = NumberBlockUtils::BLOCK_LAYOUT_SPACING;
    // The tap area spans the whole grid, empty cells included: 3 by 2 cells at a spacing of 0.5
    // give 1.5 by 1. The spacing must be the one BlockPanel lays out with.
    if (auto* box = m_boxCollider2D.Get()) box->SetSize({static_cast<float>(shapeData.Width()) * spacing, static_cast<float>(shapeData.Height()) * spacing});
    PlaceCheckmark(m_tweenCheckmark.Get(), panel->RightBottomLocalPosition(), m_checkMarkOffset);
}

Platform::Task<> BlockButton::PlayNumberEffectAsync() { return m_blockPanel.Get()->PlayNumberEffectAsync(); }

void ShapeButton::Setup(const WisdomFallShape1::ShapeData& shapeData, const Platform::Color& color, float layoutSpacing, std::function<void()> onClick) {
    Shape* shape = m_shape.Get();
    // The same layoutSpacing goes to the shape and to the collider below, which keeps the tap area
    // matched to the pieces.
    shape->Setup(shapeData, color, layoutSpacing);
    if (auto* button = m_button.Get()) button->SetOnClick(std::move(onClick));
    if (auto* box = m_boxCollider2D.Get())
        box->SetSize({static_cast<float>(shapeData.Width()) * layoutSpacing, static_cast<float>(shapeData.Height()) * layoutSpacing});
    PlaceCheckmark(m_tweenCheckmark.Get(), shape->RightBottomLocalPosition(), m_checkMarkOffset);
}

Platform::Task<> ShapeButton::PlayNumberEffectAsync() { return m_shape.Get()->PlayNumberEffectAsync(); }

}  // namespace MyProject::NumberHalf::NumberBoxCount1
