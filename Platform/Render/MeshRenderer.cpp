#include "Platform/Render/MeshRenderer.h"

#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/Texture.h"

namespace Platform {

PLATFORM_REGISTER_COMPONENT(MeshRenderer, MeshRenderer);

Bounds MeshRenderer::bounds() const {
    if (!m_mesh || m_mesh->vertexCount() == 0) return {transform()->Position(), glm::vec3(0.0f)};
    Bounds local = m_mesh->bounds();
    glm::vec3 lo = local.min(), hi = local.max();
    const glm::mat4& m = transform()->LocalToWorldMatrix();
    Bounds b{glm::vec3(m * glm::vec4(lo, 1.0f)), glm::vec3(0.0f)};
    for (int i = 1; i < 8; ++i) {
        glm::vec3 c{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        b.Encapsulate(glm::vec3(m * glm::vec4(c, 1.0f)));
    }
    return b;
}

void MeshRenderer::CollectDraws(const Camera& camera, DrawList& list) {
    if (!m_mesh || m_mesh->triangles().empty()) return;
    DrawItem item = BaseItem(camera);
    item.texture = m_texture.Get();
    item.depthTest = m_depthTest;
    item.depthWrite = m_depthTest;
    const auto& vertices = m_mesh->vertices();
    const auto& uv = m_mesh->uv();
    const auto& colors = m_mesh->colors();
    const glm::mat4& m = transform()->LocalToWorldMatrix();
    const Color tint = m_color;
    m_scratch.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        Vertex& v = m_scratch[i];
        v.position = glm::vec3(m * glm::vec4(vertices[i], 1.0f));
        v.uv = i < uv.size() ? uv[i] : glm::vec2(0.0f);
        Color c = i < colors.size() ? colors[i].ToColor() * tint : tint;
        v.color = Color32::FromColor(c);
    }
    list.Add(item, m_scratch, m_mesh->triangles());
}

void MeshRenderer::VisitFields(FieldVisitor& v) {
    Renderer::VisitFields(v);
    v.Visit("m_texture", ValueOf(m_texture));
    v.Visit("m_color", ValueOf(m_color));
    v.Visit("m_depthTest", ValueOf(m_depthTest));
}

}  // namespace Platform
