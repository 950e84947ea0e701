#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include "Platform/Core/Object.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Render/Bounds.h"

namespace Platform {

class Texture2D;

// A rectangle of a texture placed in world units: pivot at the node's origin, size = pixels / pixelsPerUnit.
class Sprite final : public Object {
public:
    // rect in texture pixels from the bottom-left; pivot normalised in the rect; border in pixels
    // (left, bottom, right, top) for sliced drawing.
    Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, glm::vec2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.0f, glm::vec4 border = glm::vec4(0.0f));
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          glm::vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          glm::vec4 border = glm::vec4(0.0f)) {
        return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
    }
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, glm::vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f);

    Texture2D* texture() const { return m_texture.get(); }
    const std::shared_ptr<Texture2D>& sharedTexture() const { return m_texture; }
    const Rect& rect() const { return m_rect; }
    // Normalised in the rect (0,0 bottom-left) and in pixels from its corner.
    glm::vec2 pivot() const { return m_pivot; }
    glm::vec2 pivotPixels() const { return {m_pivot.x * m_rect.width, m_pivot.y * m_rect.height}; }
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    glm::vec4 border() const { return m_border; }
    // Size in world units.
    glm::vec2 size() const { return {m_rect.width / m_pixelsPerUnit, m_rect.height / m_pixelsPerUnit}; }
    // In the sprite's own space (the pivot at the origin), z extent 0.
    Bounds bounds() const;
    // Texture coordinates of the rect: min (bottom-left) and max (top-right).
    glm::vec2 uvMin() const;
    glm::vec2 uvMax() const;

    // Outlines for colliders: closed polygons in local units (pivot at the origin); none unless set, or
    // traced from the alpha on first use where the loader asked for it (SetTracesPhysicsShape).
    int GetPhysicsShapeCount() const;
    // IndexOutOfRangeException for a shape that does not exist.
    int GetPhysicsShapePointCount(int shapeIndex) const;
    // Replaces points with the shape's points; returns how many.
    int GetPhysicsShape(int shapeIndex, std::vector<glm::vec2>& points) const;
    void OverridePhysicsShape(std::vector<std::vector<glm::vec2>> shapes) {
        m_physicsShapes = std::move(shapes);
        m_tracesPhysicsShape = false;
    }
    // Loaded pictures: their outlines come from their opaque pixels, traced once when first asked for.
    void SetTracesPhysicsShape(bool traces) { m_tracesPhysicsShape = traces && m_physicsShapes.empty(); }

private:
    std::shared_ptr<Texture2D> m_texture;
    Rect m_rect;
    glm::vec2 m_pivot;
    float m_pixelsPerUnit;
    glm::vec4 m_border;
    mutable std::vector<std::vector<glm::vec2>> m_physicsShapes;
    mutable bool m_tracesPhysicsShape = false;
};

}  // namespace Platform
