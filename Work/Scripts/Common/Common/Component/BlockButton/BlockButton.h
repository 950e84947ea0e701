#pragma once
#include <functional>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/TweenJumpSetting.h"
#include "Work/Scripts/Common/Common/Utils/SquareSpriteSetting.h"

namespace MyProject::WisdomFallShape1 {
class ShapeData;
}

// Figures made of blocks that counting works show and let the child tap: each cell of a shape grid
// that is not 0 is one block, laid out on a grid centred on the figure, row 0 on top.
namespace MyProject::NumberHalf::NumberBoxCount1 {

// A figure of coloured square blocks.
class BlockPanel final : public Sorvel::CacheableBehaviour {
public:
    // A new figure replaces the blocks of the last one.
    void Setup(const WisdomFallShape1::ShapeData& shapeData, CommonSpriteColorType colorType);
    // Counts the blocks aloud, top row first, each row from the left.
    Platform::Task<> PlayNumberEffectAsync();
    // The bottom-right corner of the block centres, scaled by the panel's world scale.
    glm::vec2 RightBottomLocalPosition() const { return m_rightBottomLocalPosition; }
    const std::vector<Platform::Ref<Platform::SpriteRenderer>>& Blocks() const { return m_blocks; }

private:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRendererSource;
    TweenJumpSetting m_tweenJumpSetting;
    SquareSpriteSetting m_spriteSetting;
    PLATFORM_FIELDS(BlockPanel, m_spriteRendererSource, m_tweenJumpSetting, m_spriteSetting)

    glm::vec2 m_rightBottomLocalPosition{0.0f};
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_blocks;
};

// One tinted piece of a Shape.
class ShapeSprite final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const Platform::Color& color);

private:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    PLATFORM_FIELDS(ShapeSprite, m_spriteRenderer)
};

// A figure of tinted pieces with its own spacing.
class Shape final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const WisdomFallShape1::ShapeData& shapeData, const Platform::Color& color, float layoutSpacing);
    Platform::Task<> PlayNumberEffectAsync();
    glm::vec2 RightBottomLocalPosition() const { return m_rightBottomLocalPosition; }
    const std::vector<Platform::Ref<ShapeSprite>>& ShapeSprites() const { return m_shapeSprites; }

private:
    Platform::Ref<ShapeSprite> m_shapeSpriteSource;
    TweenJumpSetting m_tweenJumpSetting;
    std::vector<Platform::Ref<ShapeSprite>> m_shapeSprites;
    PLATFORM_FIELDS(Shape, m_shapeSpriteSource, m_tweenJumpSetting)

    glm::vec2 m_rightBottomLocalPosition{0.0f};
};

// A block figure as a tappable answer, its checkmark below and right of the bottom-right block.
class BlockButton final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const WisdomFallShape1::ShapeData& shapeData, CommonSpriteColorType colorType, std::function<void()> onClick);
    Platform::Task<> PlayNumberEffectAsync();
    BlockPanel* Panel() const { return m_blockPanel.Get(); }
    TweenCheckmark* Checkmark() const { return m_tweenCheckmark.Get(); }
    ButtonEvent* Button() const { return m_button.Get(); }

private:
    Platform::Ref<BlockPanel> m_blockPanel;
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::BoxCollider2D> m_boxCollider2D;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    float m_checkMarkOffset = 0.5f;
    PLATFORM_FIELDS(BlockButton, m_blockPanel, m_button, m_boxCollider2D, m_tweenCheckmark, m_checkMarkOffset)
};

// The same over a Shape.
class ShapeButton final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const WisdomFallShape1::ShapeData& shapeData, const Platform::Color& color, float layoutSpacing, std::function<void()> onClick);
    Platform::Task<> PlayNumberEffectAsync();
    Shape* GetShape() const { return m_shape.Get(); }
    TweenCheckmark* Checkmark() const { return m_tweenCheckmark.Get(); }

private:
    Platform::Ref<Shape> m_shape;
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::BoxCollider2D> m_boxCollider2D;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    float m_checkMarkOffset = 0.5f;
    PLATFORM_FIELDS(ShapeButton, m_shape, m_button, m_boxCollider2D, m_tweenCheckmark, m_checkMarkOffset)
};

}  // namespace MyProject::NumberHalf::NumberBoxCount1
