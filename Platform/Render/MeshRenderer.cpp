/*
 * Turns a mesh into world-space vertices on the CPU and hands them to a draw list, once for the
 * colour pass and once for the depth and normals pass. Light is worked out per vertex and
 * multiplied into the vertex colour, so the shader receives colours that are already lit. Mesh,
 * texture and material go through the Drawn and SubMesh lookups, which apply the fallbacks. Both
 * passes refill the same scratch vectors, so their contents last only until the next pass.
 */
#include "Platform/Render/MeshRenderer.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/Shader.h"
#include "Platform/Render/Texture.h"

namespace Platform {

PLATFORM_REGISTER_COMPONENT(MeshRenderer, MeshRenderer);

// The pointer is borrowed from this renderer or from the filter, so it must not be kept beyond the
// next change of mesh.
Mesh* MeshRenderer::DrawnMesh() const {
    if (m_mesh) return m_mesh.get();
    const auto* filter = GetNode()->GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh().get() : nullptr;
}

Texture* MeshRenderer::DrawnTexture(int subMesh) const {
    if (Texture* own = m_texture.Get()) return own;
    const Material* m = SubMeshMaterial(subMesh);
    return m ? m->mainTexture() : nullptr;
}

// The first entry is the renderer's own material, even when that is null, so the list is never
// empty.
std::vector<std::shared_ptr<Material>> MeshRenderer::materials() const {
    std::vector<std::shared_ptr<Material>> all{sharedMaterial()};
    all.insert(all.end(), m_subMeshMaterials.begin(), m_subMeshMaterials.end());
    return all;
}

// The first material goes to the base renderer and the rest move down by one: of A, B, C, the list
// m_subMeshMaterials holds B at 0 and C at 1. An empty list clears both.
void MeshRenderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    SetMaterial(materials.empty() ? nullptr : materials.front());
    // With fewer than two materials the range is empty; begin() + 1 on an empty vector would be
    // past its end.
    m_subMeshMaterials.assign(materials.size() > 1 ? materials.begin() + 1 : materials.end(), materials.end());
}

// Sub-mesh 2 reads entry 1. A null inside the list is returned as null; only an index outside it
// falls back to the first material.
Material* MeshRenderer::SubMeshMaterial(int subMesh) const {
    if (subMesh >= 1 && static_cast<size_t>(subMesh) <= m_subMeshMaterials.size()) return m_subMeshMaterials[static_cast<size_t>(subMesh) - 1].get();
    return material();
}

// Moves all eight corners of the local box into world space, as two opposite corners alone would
// not enclose a rotated box. The result can be larger than the mesh itself. Without vertices it is
// a point at the node.
Bounds MeshRenderer::bounds() const {
    const Mesh* mesh = DrawnMesh();
    if (!mesh || mesh->vertexCount() == 0) return {transform()->Position(), glm::vec3(0.0f)};
    Bounds local = mesh->bounds();
    glm::vec3 lo = local.min(), hi = local.max();
    const glm::mat4& m = transform()->LocalToWorldMatrix();
    Bounds b{glm::vec3(m * glm::vec4(lo, 1.0f)), glm::vec3(0.0f)};
    for (int i = 1; i < 8; ++i) {
        // Each bit of i picks the low or high side of one axis: i = 5 (binary 101) is (hi.x, lo.y,
        // hi.z). Corner 0 has already started the box.
        glm::vec3 c{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        b.Encapsulate(glm::vec3(m * glm::vec4(c, 1.0f)));
    }
    return b;
}

namespace {
// The light's direction in the camera's frame (+z looks ahead): above left, from the camera's side.
const glm::vec3 kTowardsLight = glm::normalize(glm::vec3(-0.5f, 0.7f, -1.0f));
// Faces turned away from the light keep this much of their colour, so no face goes black.
constexpr float kAmbient = 0.45f;

// Normals of a mesh that has one per vertex, turned into world space; none otherwise.
bool WorldNormals(const Mesh& mesh, const glm::mat4& localToWorld, std::vector<glm::vec3>& out) {
    const auto& normals = mesh.normals();
    if (normals.size() != mesh.vertices().size()) return false;
    // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly.
    const glm::mat3 m = glm::transpose(glm::inverse(glm::mat3(localToWorld)));
    out.resize(normals.size());
    for (size_t i = 0; i < normals.size(); ++i) {
        const glm::vec3 n = m * normals[i];
        const float length = glm::length(n);
        // A zero normal stays zero instead of becoming NaN; in the lighting below it gets the
        // ambient part only.
        out[i] = length > 0.0f ? n / length : glm::vec3(0.0f);
    }
    return true;
}
}  // namespace

// The vertices are transformed and coloured once, then each sub-mesh adds a draw with its own
// indices into them.
void MeshRenderer::CollectDraws(const Camera& camera, DrawList& list) {
    const Mesh* mesh = DrawnMesh();
    if (!mesh || mesh->triangles().empty()) return;
    DrawItem item = BaseItem(camera);
    item.depthTest = m_depthTest;
    item.depthWrite = m_depthTest;
    const auto& vertices = mesh->vertices();
    const auto& uv = mesh->uv();
    const auto& colors = mesh->colors();
    const glm::mat4& m = transform()->LocalToWorldMatrix();
    const Color tint = m_color;
    // Only a solid is shaded: a flat picture keeps its colours, as the same picture drawn as a sprite.
    const bool lit = m_depthTest && WorldNormals(*mesh, m, m_normalScratch);
    // Turned with the camera, so the light keeps its place relative to the view.
    const glm::vec3 towardsLight = camera.transform()->Rotation() * kTowardsLight;
    m_scratch.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        Vertex& v = m_scratch[i];
        v.position = glm::vec3(m * glm::vec4(vertices[i], 1.0f));
        v.uv = i < uv.size() ? uv[i] : glm::vec2(0.0f);
        Color c = i < colors.size() ? colors[i].ToColor() * tint : tint;
        if (lit) {
            // Ranges from 0.45 to 1: a face towards the light gets 1, one at 60 degrees (dot 0.5)
            // gets 0.45 + 0.55 * 0.5 = 0.725, and one turned away gets 0.45.
            const float light = kAmbient + (1.0f - kAmbient) * std::max(0.0f, glm::dot(m_normalScratch[i], towardsLight));
            c = Color(c.r * light, c.g * light, c.b * light, c.a);
        }
        v.color = Color32::FromColor(c);
    }
    for (int i = 0; i < mesh->subMeshCount(); ++i) {
        const std::vector<uint32_t>& triangles = mesh->GetTriangles(i);
        if (triangles.empty()) continue;
        // The same item is reused for each sub-mesh, so both material and texture have to be set
        // again, even to null.
        item.material = SubMeshMaterial(i);
        item.texture = DrawnTexture(i);
        list.Add(item, m_scratch, triangles);
    }
}

// One material serves the whole mesh here, so the flat triangle list goes out as a single draw
// whatever the number of sub-meshes.
void MeshRenderer::CollectDepthNormals(const Camera& camera, DrawList& list) {
    const Mesh* mesh = DrawnMesh();
    if (!m_depthTest || !mesh || mesh->triangles().empty()) return;
    // Made on the first call that gets this far and then shared by all renderers, so it must not
    // be changed for one of them.
    static const std::shared_ptr<Material> material = [] {
        auto made = Material::Create(Shader::DepthNormals());
        made->SetBlendMode(BlendMode::Opaque);
        return made;
    }();
    DrawItem item = BaseItem(camera);
    item.material = material.get();
    item.depthTest = true;
    item.depthWrite = true;
    const auto& vertices = mesh->vertices();
    const glm::mat4& m = transform()->LocalToWorldMatrix();
    // A mesh without usable normals still writes its depth; its zero normals are stored as mid
    // grey (0.5, 0.5, 0.5).
    if (!WorldNormals(*mesh, m, m_normalScratch)) m_normalScratch.assign(vertices.size(), glm::vec3(0.0f));
    // The inverse of the camera's rotation turns world directions into the camera's frame.
    const glm::quat toView = glm::inverse(camera.transform()->Rotation());
    m_scratch.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        Vertex& v = m_scratch[i];
        v.position = glm::vec3(m * glm::vec4(vertices[i], 1.0f));
        v.uv = glm::vec2(0.0f);
        // Packs -1..1 into the 0..1 range of a colour: a normal facing the camera, (0, 0, -1),
        // becomes (0.5, 0.5, 0).
        const glm::vec3 n = toView * m_normalScratch[i] * 0.5f + 0.5f;
        v.color = Color32::FromColor(Color(n.x, n.y, n.z, 1.0f));
    }
    list.Add(item, m_scratch, mesh->triangles());
}

void MeshRenderer::VisitFields(FieldVisitor& v) {
    Renderer::VisitFields(v);
    v.Visit("m_texture", ValueOf(m_texture));
    v.Visit("m_color", ValueOf(m_color));
    v.Visit("m_depthTest", ValueOf(m_depthTest));
}

}  // namespace Platform
