/*
 * Checks a texture rectangle on construction, then derives sizes, bounds and texture coordinates
 * from it on demand. Physics outlines are either set from outside or traced lazily: the three
 * shape getters go through GetPhysicsShapeCount, which does the tracing. The outlines are cached
 * in mutable fields, so these const calls can change the object.
 */
#include "Platform/Render/Sprite.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Render/SpriteOutline.h"
#include "Platform/Render/Texture2D.h"

namespace Platform {

Sprite::Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, glm::vec2 pivot, float pixelsPerUnit, glm::vec4 border)
    : m_texture(std::move(texture)), m_rect(rect), m_pivot(pivot), m_pixelsPerUnit(pixelsPerUnit), m_border(border) {
    // Tests the member because the parameter has been moved from; it must come before the rect
    // check, which reads the texture's size.
    if (!m_texture) throw ArgumentNullException("texture");
    if (pixelsPerUnit <= 0) throw ArgumentOutOfRangeException("Sprite pixels per unit must be positive.");
    if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 || rect.xMax() > m_texture->width() ||
        rect.yMax() > m_texture->height())
        throw ArgumentOutOfRangeException("Sprite rect lies outside texture '" + m_texture->Name() + "'.");
    SetName(m_texture->Name());
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, glm::vec2 pivot, float pixelsPerUnit) {
    // The size is read here, before the constructor could make its own null check.
    if (!texture) throw ArgumentNullException("texture");
    Rect rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Create(std::move(texture), rect, pivot, pixelsPerUnit);
}

Bounds Sprite::bounds() const {
    glm::vec2 s = size();
    // A 200x100 pixel rect at 100 pixels per unit with pivot (0.5, 0) has size (2, 1), so it spans
    // (-1, 0) to (1, 1).
    glm::vec2 lo = -m_pivot * s;
    return Bounds::FromMinMax(glm::vec3(lo, 0.0f), glm::vec3(lo + s, 0.0f));
}

glm::vec2 Sprite::uvMin() const { return {m_rect.x / m_texture->width(), m_rect.y / m_texture->height()}; }
glm::vec2 Sprite::uvMax() const { return {m_rect.xMax() / m_texture->width(), m_rect.yMax() / m_texture->height()}; }

int Sprite::GetPhysicsShapeCount() const {
    if (m_tracesPhysicsShape) {
        // Cleared whatever the trace finds, so a picture with no outline is not traced again.
        m_tracesPhysicsShape = false;
        m_physicsShapes = SpriteOutline::Trace(m_texture->image(), m_rect, pivotPixels(), m_pixelsPerUnit);
    }
    return static_cast<int>(m_physicsShapes.size());
}

int Sprite::GetPhysicsShapePointCount(int shapeIndex) const {
    // The count call may fill m_physicsShapes, so it has to run before the vector is indexed.
    if (shapeIndex < 0 || shapeIndex >= GetPhysicsShapeCount()) throw IndexOutOfRangeException();
    return static_cast<int>(m_physicsShapes[static_cast<size_t>(shapeIndex)].size());
}

int Sprite::GetPhysicsShape(int shapeIndex, std::vector<glm::vec2>& points) const {
    if (shapeIndex < 0 || shapeIndex >= GetPhysicsShapeCount()) throw IndexOutOfRangeException();
    points = m_physicsShapes[static_cast<size_t>(shapeIndex)];
    return static_cast<int>(points.size());
}

}  // namespace Platform
