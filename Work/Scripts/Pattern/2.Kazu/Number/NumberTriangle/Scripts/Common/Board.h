#pragma once
#include <vector>
#include <glm/vec3.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/IPlayableNumberSequenceEffect.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/TweenJumpSetting.h"

namespace Platform {
class Node;
}  // namespace Platform

namespace MyProject::NumberTriangle {

// A piece of a cell's drawing shown while the child works.
class VisibleSprite final : public Sorvel::CacheableBehaviour {};

// One unit triangle of a cell, hidden until the right answer lays it out and counts it; its renderer is
// turned to the cell's orientation, its number stands upright beside it.
class InvisibleSprite final : public Sorvel::CacheableBehaviour, public IPlayableNumberSequenceEffect {
public:
    Platform::SpriteRenderer* SpriteRenderer() const { return m_spriteRenderer.Get(); }
    CorrectNumberEffect* NumberEffect() const { return m_correctNumberEffect.Get(); }

    bool IsActiveAndEnabled() const override { return Platform::Component::IsActiveAndEnabled(); }
    void Ready() override;
    void PlayNumberWithoutVoice(int number) override;
    void PlayKanjiNumberWithoutVoice(int) override {}

protected:
    void Awake() override;

private:
    void Initialize();

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<CorrectNumberEffect> m_correctNumberEffect;
    TweenJumpSetting m_tweenJumpSetting;
    bool m_isInitialized = false;

public:
    PLATFORM_FIELDS(InvisibleSprite, m_spriteRenderer, m_correctNumberEffect, m_tweenJumpSetting)
};

// The drawing of one cell code: its visible pieces and its unit triangles.
class ShapeSprite final : public Sorvel::CacheableBehaviour {
public:
    const std::vector<Platform::Ref<VisibleSprite>>& VisibleSprites() const { return m_visibleSprites; }
    const std::vector<Platform::Ref<InvisibleSprite>>& InvisibleSprites() const { return m_invisibleSprites; }

private:
    std::vector<Platform::Ref<VisibleSprite>> m_visibleSprites;
    std::vector<Platform::Ref<InvisibleSprite>> m_invisibleSprites;

public:
    PLATFORM_FIELDS(ShapeSprite, m_visibleSprites, m_invisibleSprites)
};

// Draws one triangle-tile shape and, on a right answer, lays its triangles out on a 5 x 5 counting grid,
// turns them upright and counts them.
class Board final : public Sorvel::CacheableBehaviour {
public:
    static constexpr int kGridColumns = 5;

    // Cell codes row by row from the top; code c draws a copy of the (c - 1)-th cell template.
    void Setup(const std::vector<int>& cells, int columns, int rows, const Platform::Color& color);

    Platform::Task<> PlayCorrectMoveAsync(bool isSkipSe);
    // Ends at once, without sound, when every triangle already stands upright.
    Platform::Task<> PlayCorrectRotateAsync(bool isSkipSe);
    Platform::Task<> PlayCorrectNumberAsync(bool isSkipSe, bool isSkipVoice);

    const std::vector<ShapeSprite*>& ShapeSprites() const { return m_shapeSprites; }
    const std::vector<InvisibleSprite*>& InvisibleSprites() const { return m_invisibleSprites; }
    const std::vector<VisibleSprite*>& VisibleSprites() const { return m_visibleSprites; }
    // Place k of the counting grid, in the parent's units.
    const std::vector<glm::vec3>& CountingPlaces() const { return m_borderLayoutPositions; }

private:
    std::vector<Platform::Ref<ShapeSprite>> m_shapeSpriteSources;
    Platform::Ref<Platform::Node> m_parent;
    float m_layoutSpacing = 1.28f;
    float m_correctMoveDuration = 0.625f;
    float m_correctMoveInterval = 0.3125f;

    std::vector<ShapeSprite*> m_shapeSprites;
    std::vector<glm::vec3> m_borderLayoutPositions;
    std::vector<VisibleSprite*> m_visibleSprites;
    std::vector<InvisibleSprite*> m_invisibleSprites;

public:
    PLATFORM_FIELDS(Board, m_shapeSpriteSources, m_parent, m_layoutSpacing, m_correctMoveDuration, m_correctMoveInterval)
};

}  // namespace MyProject::NumberTriangle
