#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Core/Color.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/SpriteGeometry.h"

namespace Platform {

class Sprite;

// Draws a sprite with its node's full transform, tinted by its colour: as a quad at the sprite's size
// (Simple), or nine-sliced by the sprite's border at the renderer's size, stretched (Sliced) or repeated
// (Tiled).
class SpriteRenderer final : public Renderer, public IColorTarget {
public:
    const std::shared_ptr<Sprite>& sprite() const { return m_sprite.Shared(); }
    // In Simple mode the size follows the sprite.
    void SetSprite(std::shared_ptr<Sprite> sprite);

    Color color() const { return m_color; }
    Color GetColor() const override { return m_color; }
    void SetColor(const Color& c) override { m_color = c; }

    // Mirrors around the pivot.
    bool flipX() const { return m_flipX; }
    bool flipY() const { return m_flipY; }
    void SetFlipX(bool v) { m_flipX = v; }
    void SetFlipY(bool v) { m_flipY = v; }

    SpriteDrawMode drawMode() const { return m_drawMode; }
    void SetDrawMode(SpriteDrawMode mode);
    // Drawing size in local units for Sliced and Tiled; in Simple mode the sprite's size (setting it is
    // kept for when the mode changes).
    glm::vec2 size() const;
    void SetSize(glm::vec2 size) { m_size = size; }

    Bounds bounds() const override;
    void CollectDraws(const Camera& camera, DrawList& list) override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    // Local box of what is drawn (before flipping).
    void LocalBox(glm::vec2& lo, glm::vec2& hi) const;

    AssetRef<Sprite> m_sprite;
    Color m_color = Color::White();
    bool m_flipX = false;
    bool m_flipY = false;
    SpriteDrawMode m_drawMode = SpriteDrawMode::Simple;
    glm::vec2 m_size{1.0f, 1.0f};
    std::vector<SpriteQuad> m_quads;
};

}  // namespace Platform
