#include "Platform/Render/SpriteRenderer.h"

#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"

namespace Platform {

PLATFORM_REGISTER_COMPONENT(SpriteRenderer, SpriteRenderer);

void SpriteRenderer::WorldCorners(glm::vec3 (&out)[4]) const {
    Bounds local = m_sprite->bounds();
    glm::vec3 lo = local.min(), hi = local.max();
    float sx = m_flipX ? -1.0f : 1.0f, sy = m_flipY ? -1.0f : 1.0f;
    const glm::vec2 corners[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    const glm::mat4& m = transform()->LocalToWorldMatrix();
    for (int i = 0; i < 4; ++i) out[i] = glm::vec3(m * glm::vec4(corners[i].x * sx, corners[i].y * sy, 0.0f, 1.0f));
}

Bounds SpriteRenderer::bounds() const {
    if (!m_sprite) return {transform()->Position(), glm::vec3(0.0f)};
    glm::vec3 corners[4];
    WorldCorners(corners);
    Bounds b{corners[0], glm::vec3(0.0f)};
    for (int i = 1; i < 4; ++i) b.Encapsulate(corners[i]);
    return b;
}

void SpriteRenderer::CollectDraws(const Camera& camera, DrawList& list) {
    if (!m_sprite) return;
    DrawItem item = BaseItem(camera);
    item.texture = m_sprite->texture();
    glm::vec3 corners[4];
    WorldCorners(corners);
    glm::vec2 a = m_sprite->uvMin(), b = m_sprite->uvMax();
    const glm::vec2 uvs[4] = {{a.x, a.y}, {a.x, b.y}, {b.x, b.y}, {b.x, a.y}};
    list.AddQuad(item, corners, uvs, Color32::FromColor(m_color));
}

}  // namespace Platform
