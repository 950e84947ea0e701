#pragma once
#include <memory>
#include "Platform/Core/Color.h"
#include "Platform/Render/Renderer.h"

namespace Platform {

class Sprite;

// Draws a sprite as a quad with its node's full transform, tinted by its colour.
class SpriteRenderer final : public Renderer, public IColorTarget {
public:
    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }

    Color color() const { return m_color; }
    Color GetColor() const override { return m_color; }
    void SetColor(const Color& c) override { m_color = c; }

    // Mirrors around the pivot.
    bool flipX() const { return m_flipX; }
    bool flipY() const { return m_flipY; }
    void SetFlipX(bool v) { m_flipX = v; }
    void SetFlipY(bool v) { m_flipY = v; }

    Bounds bounds() const override;
    void CollectDraws(const Camera& camera, DrawList& list) override;

private:
    // Corners in world space: bottom-left, top-left, top-right, bottom-right (before flipping).
    void WorldCorners(glm::vec3 (&out)[4]) const;

    std::shared_ptr<Sprite> m_sprite;
    Color m_color = Color::White();
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace Platform
