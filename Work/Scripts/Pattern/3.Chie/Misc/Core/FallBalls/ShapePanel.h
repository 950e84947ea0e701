#pragma once
#include <optional>
#include <span>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/FallBalls/BasketSpriteRenderer.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/FallBalls/FaceShapeData.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/FallBalls/ShapeSprite.h"

namespace MyProject::WisdomFallShape1 {

// A ball grid in its basket. It holds no rule of what is right: it shows its grid and animates the
// vanishing colour going and the balls above falling into its places.
class ShapePanel final : public Sorvel::CacheableBehaviour {
public:
    // One ball per cell on a grid centred on the panel; an empty cell's ball is hidden. The colour
    // lists need an entry for every value (ArgumentException otherwise).
    void Setup(const FaceShapeData& shapeData, std::span<const Platform::Color> colors, std::span<const Platform::Color> shadowColors,
               glm::vec2 shapeSpriteLayoutSpacing, float basketPositionY, float basketSize, glm::vec2 basketSizeOffset);
    // Ball i (hidden ones too) fades in and bounces down from moveInEndValue above at i x interval.
    // The balls are invisible from the call on, so a caller may keep the sequence paused.
    Platform::Sequence PlayInTween(float fadeInDuration, float moveInEndValue, float moveInDuration, float interval);
    // Every vanishing ball shrinks away.
    Platform::Task<> PlayScaleOutAsync();
    // Every other ball falls by one row per vanishing ball below it, over duration + durationRate x
    // (rows - 1); at once when none falls.
    Platform::Task<> PlayMoveAsync(float duration, float durationRate, Platform::Ease ease);

    // The ball of the bottom-right cell, shown or not.
    ShapeSprite* LastShapeSprite() const { return m_shapeSprites.empty() ? nullptr : m_shapeSprites.back(); }
    const std::vector<ShapeSprite*>& ShapeSprites() const { return m_shapeSprites; }
    const FaceShapeData* ShapeData() const { return m_shapeData ? &*m_shapeData : nullptr; }

    void OnDestroy() override;

    Platform::Ref<BasketSpriteRenderer> m_basketSpriteRenderer;
    Platform::Ref<ShapeSprite> m_shapeSpriteSource;
    PLATFORM_FIELDS(ShapePanel, m_basketSpriteRenderer, m_shapeSpriteSource)

private:
    std::vector<ShapeSprite*> m_shapeSprites;
    std::optional<FaceShapeData> m_shapeData;
    glm::vec2 m_layoutSpacing{0.0f};
    Platform::Sequence m_sequence;
};

// The question's basket; every call goes to its panel.
class SampleShapePanel final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const FaceShapeData& shapeData, std::span<const Platform::Color> colors, std::span<const Platform::Color> shadowColors,
               glm::vec2 shapeSpriteLayoutSpacing, float basketPositionY, float basketSize, glm::vec2 basketSizeOffset) {
        m_shapePanel->Setup(shapeData, colors, shadowColors, shapeSpriteLayoutSpacing, basketPositionY, basketSize, basketSizeOffset);
    }
    Platform::Sequence PlayInTween(float fadeInDuration, float moveInEndValue, float moveInDuration, float interval) {
        return m_shapePanel->PlayInTween(fadeInDuration, moveInEndValue, moveInDuration, interval);
    }
    Platform::Task<> PlayScaleOutAsync() { return m_shapePanel->PlayScaleOutAsync(); }
    Platform::Task<> PlayMoveAsync(float duration, float durationRate, Platform::Ease ease) { return m_shapePanel->PlayMoveAsync(duration, durationRate, ease); }
    ShapePanel* Panel() const { return m_shapePanel.Get(); }

    Platform::Ref<ShapePanel> m_shapePanel;
    PLATFORM_FIELDS(SampleShapePanel, m_shapePanel)
};

}  // namespace MyProject::WisdomFallShape1
