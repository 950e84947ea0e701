/*
 * Turns a sprite into world-space geometry for the draw list. The draw mode decides the size:
 * size() gives the sprite's own in Simple mode and the stored m_size otherwise, and both the
 * bounds and the drawing start from it. SpriteGeometry fills m_quads with pieces in local units,
 * then each corner is mirrored and taken through the node's matrix. With no sprite, nothing is
 * drawn and the bounds shrink to the node's position.
 */
#include "Platform/Render/SpriteRenderer.h"
#include <glm/gtc/quaternion.hpp>

#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"

namespace Platform {

PLATFORM_REGISTER_COMPONENT(SpriteRenderer, SpriteRenderer);

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    // Outside Simple mode m_size belongs to the caller, so swapping the sprite leaves it alone. A
    // null sprite also keeps the last size.
    if (sprite && m_drawMode == SpriteDrawMode::Simple) m_size = sprite->size();
    m_sprite.Set({}, std::move(sprite));
}

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
    // Leaving Simple starts from the size the sprite had on screen.
    if (m_drawMode == SpriteDrawMode::Simple && mode != SpriteDrawMode::Simple && m_sprite) m_size = m_sprite->size();
    m_drawMode = mode;
}

glm::vec2 SpriteRenderer::size() const {
    if (m_drawMode == SpriteDrawMode::Simple && m_sprite) return m_sprite->size();
    return m_size;
}

// Dereferences m_sprite, so callers check it first. The pivot is a fraction of the size: pivot
// (0.5, 0) with size (2, 4) gives lo (-1, 0) and hi (1, 4).
void SpriteRenderer::LocalBox(glm::vec2& lo, glm::vec2& hi) const {
    glm::vec2 s = size();
    // A negative size would otherwise swap lo and hi.
    if (m_drawMode != SpriteDrawMode::Simple) s = glm::abs(s);
    glm::vec2 pivot = m_sprite->pivot();
    lo = -pivot * s;
    hi = (1.0f - pivot) * s;
}

Bounds SpriteRenderer::bounds() const {
    if (!m_sprite) return {transform()->Position(), glm::vec3(0.0f)};
    glm::vec2 lo, hi;
    LocalBox(lo, hi);
    const glm::mat4& m = transform()->LocalToWorldMatrix();
    const glm::vec2 corners[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    float sx = m_flipX ? -1.0f : 1.0f, sy = m_flipY ? -1.0f : 1.0f;
    Bounds b{glm::vec3(m * glm::vec4(corners[0].x * sx, corners[0].y * sy, 0, 1)), glm::vec3(0.0f)};
    // All four corners are needed once the node is rotated: for a square turned 45 degrees, lo and
    // hi alone would span no width.
    for (int i = 1; i < 4; ++i) b.Encapsulate(glm::vec3(m * glm::vec4(corners[i].x * sx, corners[i].y * sy, 0, 1)));
    return b;
}

void SpriteRenderer::CollectDraws(const Camera& camera, DrawList& list) {
    if (!m_sprite) return;
    DrawItem item = BaseItem(camera);
    item.texture = m_sprite->texture();
    SpriteGeometry::Build(*m_sprite.Get(), m_drawMode, size(), m_quads);
    if (m_quads.empty()) return;
    const glm::mat4& m = transform()->LocalToWorldMatrix();
    const float sx = m_flipX ? -1.0f : 1.0f, sy = m_flipY ? -1.0f : 1.0f;
    const Color32 color = Color32::FromColor(m_color);
    // Flipping negates positions and leaves the UVs alone, so a quad from x = -1 to 3 lands on -3
    // to 1, mirrored around the pivot at the local origin.
    auto world = [&](float x, float y) { return glm::vec3(m * glm::vec4(x * sx, y * sy, 0.0f, 1.0f)); };
    if (m_quads.size() == 1) {
        const SpriteQuad& q = m_quads.front();
        const glm::vec3 corners[4] = {world(q.lo.x, q.lo.y), world(q.lo.x, q.hi.y), world(q.hi.x, q.hi.y), world(q.hi.x, q.lo.y)};
        const glm::vec2 uvs[4] = {{q.uvLo.x, q.uvLo.y}, {q.uvLo.x, q.uvHi.y}, {q.uvHi.x, q.uvHi.y}, {q.uvHi.x, q.uvLo.y}};
        list.AddQuad(item, corners, uvs, color);
        return;
    }
    // All pieces in one item, so a sliced sprite is one unit of the draw order.
    thread_local std::vector<Vertex> vertices;
    thread_local std::vector<uint32_t> indices;
    vertices.clear();
    indices.clear();
    for (const SpriteQuad& q : m_quads) {
        // Indices count from the quad's own first vertex: the second quad has base 4 and adds 4,
        // 5, 6, 6, 7, 4.
        auto base = static_cast<uint32_t>(vertices.size());
        vertices.push_back({world(q.lo.x, q.lo.y), {q.uvLo.x, q.uvLo.y}, color});
        vertices.push_back({world(q.lo.x, q.hi.y), {q.uvLo.x, q.uvHi.y}, color});
        vertices.push_back({world(q.hi.x, q.hi.y), {q.uvHi.x, q.uvHi.y}, color});
        vertices.push_back({world(q.hi.x, q.lo.y), {q.uvHi.x, q.uvLo.y}, color});
        for (uint32_t k : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(base + k);
    }
    list.Add(item, vertices, indices);
}

void SpriteRenderer::VisitFields(FieldVisitor& v) {
    Renderer::VisitFields(v);
    v.Visit("m_sprite", ValueOf(m_sprite));
    v.Visit("m_color", ValueOf(m_color));
    v.Visit("m_flipX", ValueOf(m_flipX));
    v.Visit("m_flipY", ValueOf(m_flipY));
    v.Visit("m_drawMode", ValueOf(m_drawMode));
    v.Visit("m_size", ValueOf(m_size));
}

}  // namespace Platform
