#pragma once
#include <memory>
#include <vector>
#include <glm/vec3.hpp>
#include "Platform/Core/Color.h"
#include "Platform/Render/Renderer.h"

namespace Platform {

class Mesh;
class Texture;

// Draws a mesh with its node's full transform: texture times vertex colour times the renderer's colour.
// Without a mesh of its own it draws its node's MeshFilter mesh; without a texture, its material's main
// texture.
// A solid (a mesh with normals that tests depth) is lit by one light that stands above left of the
// camera, on its side, so it shows its faces in different shades however the camera looks at it. A flat
// mesh draws its colours unlit, whatever normals it has.
class MeshRenderer final : public Renderer, public IColorTarget {
public:
    const std::shared_ptr<Mesh>& mesh() const { return m_mesh; }
    // The mesh drawn: its own, else the node's MeshFilter's; nullptr when neither.
    Mesh* DrawnMesh() const;
    void SetMesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }
    // nullptr: plain white.
    const std::shared_ptr<Texture>& texture() const { return m_texture.Shared(); }
    void SetTexture(std::shared_ptr<Texture> texture) { m_texture.Set({}, std::move(texture)); }
    // The picture sub-mesh i is drawn with: the renderer's own texture, else the main texture of the
    // sub-mesh's material; nullptr when neither.
    Texture* DrawnTexture(int subMesh = 0) const;

    // Sub-mesh i draws with material i; the first is the renderer's material, and a sub-mesh past the
    // list draws with the first. Set from code, not serialised.
    std::vector<std::shared_ptr<Material>> materials() const;
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);
    Material* SubMeshMaterial(int subMesh) const;

    Color GetColor() const override { return m_color; }
    void SetColor(const Color& c) override { m_color = c; }

    // Solids test and write the depth buffer; flat pictures leave it alone.
    bool depthTest() const { return m_depthTest; }
    void SetDepthTest(bool on) { m_depthTest = on; }

    Bounds bounds() const override;
    void CollectDraws(const Camera& camera, DrawList& list) override;
    // A mesh that tests depth is a solid: it writes its normals and depth.
    void CollectDepthNormals(const Camera& camera, DrawList& list) override;
    // The mesh is made by code; the texture, colour and depth test are serialised.
    void VisitFields(FieldVisitor& visitor) override;

private:
    std::shared_ptr<Mesh> m_mesh;
    // Sub-meshes 1, 2, ...
    std::vector<std::shared_ptr<Material>> m_subMeshMaterials;
    AssetRef<Texture> m_texture;
    Color m_color = Color::White();
    bool m_depthTest = false;
    std::vector<Vertex> m_scratch;
    std::vector<glm::vec3> m_normalScratch;
};

}  // namespace Platform
