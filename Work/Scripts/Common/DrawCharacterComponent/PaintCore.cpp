/*
 * Casts screen points onto the surface, turns the hit's texture coordinate into a texel, stamps
 * discs into a bool mask and copies that mask into the shared paint texture. OnMoved runs this
 * whole path and remembers the last texel, so that the next sample is joined to it by a line.
 * EnsureStarted creates the material and masks on first use, so painting does not depend on Start
 * having run. After OnDestroy the started flag stays set while the masks are gone, which turns
 * later painting and reset calls into no-ops.
 */
#include "Work/Scripts/Common/DrawCharacterComponent/PaintCore.h"

#include <algorithm>
#include <cmath>
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Physics/MeshCollider.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Tasks/Jobs.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintTextureManager.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(PaintCore, PaintCore);

namespace {

// Marks a filled disc around the point, cut off at the texture's edges by the loop bounds. The
// test is strict: with a pen size of 14 the squared distance must be below 196, so a texel 13
// columns away is painted (169) and one 14 away is not.
void Stamp(bool* mask, int textureSize, int penSize, glm::vec2 point) {
    const int cx = static_cast<int>(point.x);
    const int cy = static_cast<int>(point.y);
    const int reach = penSize + 1;
    const int radius2 = penSize * penSize;
    for (int r = std::max(0, cy - reach); r < std::min(textureSize, cy + reach); ++r)
        for (int c = std::max(0, cx - reach); c < std::min(textureSize, cx + reach); ++c)
            if ((cx - c) * (cx - c) + (cy - r) * (cy - r) < radius2) mask[c + r * textureSize] = true;
}

// The texture coordinates run from 0 to 1 over the quad with (0, 0) at the bottom left, which is
// why mask row 0 is the bottom row.
std::shared_ptr<Platform::Mesh> MakeQuad(glm::vec2 size) {
    auto mesh = Platform::Mesh::Create();
    const float hx = size.x / 2, hy = size.y / 2;
    mesh->SetVertices({{-hx, -hy, 0}, {hx, -hy, 0}, {hx, hy, 0}, {-hx, hy, 0}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

}  // namespace

void PaintCore::DrawJob::Execute() const { Stamp(DrawIndices, TextureSize, PenSize, Point); }

void PaintCore::DrawLineJob::Execute() const {
    // Both ends are included, so LERP_NUM 32 gives 33 discs. Even a line across the full 512
    // texels spaces them 16 apart, less than the width of a disc of pen size 14, so they overlap
    // without gaps.
    for (int i = 0; i <= LerpNum; ++i) {
        const float f = std::clamp((1.0f / static_cast<float>(LerpNum)) * static_cast<float>(i), 0.0f, 1.0f);
        Stamp(DrawIndices, TextureSize, PenSize, StartPoint + (EndPoint - StartPoint) * f);
    }
}

void PaintCore::Start() { EnsureStarted(); }

void PaintCore::EnsureStarted() {
    if (m_isStarted) return;
    // Set before the work below because ResetPaint calls EnsureStarted again; setting it last
    // would recurse without end.
    m_isStarted = true;
    // Works on a copy, so setting the texture does not alter the source material asset.
    m_material = m_sourceMaterial ? Platform::Material::Copy(*m_sourceMaterial.Get()) : Platform::Material::Create();
    m_drawIndices = std::make_unique<bool[]>(static_cast<size_t>(m_textureArrayLength));
    // Value-initialised to false and not written afterwards; ResetPaint copies it over the drawing
    // mask.
    m_clearIndices = std::make_unique<bool[]>(static_cast<size_t>(m_textureArrayLength));
    auto texture = PaintTextureManager::SharedTexture();
    m_material->SetTexture("_MainTex", texture);
    if (auto* renderer = m_meshRenderer.Get()) {
        if (!renderer->mesh()) renderer->SetMesh(MakeQuad(m_size));
        renderer->SetMaterial(m_material);
        renderer->SetTexture(texture);
    }
    ResetPaint();
}

void PaintCore::OnDestroy() {
    m_material.reset();
    m_drawIndices.reset();
    m_clearIndices.reset();
}

void PaintCore::SetCamera(Platform::Camera* camera) { m_camera = camera; }

bool PaintCore::OnMoved(glm::vec2 screenPoint) {
    EnsureStarted();
    Platform::Camera* camera = m_camera.Get();
    if (!camera || !m_drawIndices) return false;
    const Platform::Ray ray = camera->ScreenPointToRay(glm::vec3(screenPoint, 0.0f));
    Platform::RaycastHit hit;
    if (!Platform::Physics3D::Raycast(ray, hit)) {
        // A miss breaks the line: the next hit starts with a dot instead of being joined across
        // the gap.
        m_prevPoint.reset();
        return false;
    }
    // Texture coordinates become texels, for example (0.5, 0.25) becomes (256, 128).
    const glm::vec2 t = hit.textureCoord * static_cast<float>(TEXTURE_SIZE);
    if (m_prevPoint) {
        const glm::vec2 d = *m_prevPoint - t;
        // A finger that has not moved adds nothing. Returning false tells PaintManager not to
        // record the sample.
        if (d.x * d.x + d.y * d.y < 1e-10f) return false;
        DrawLine(*m_prevPoint, t);
    } else {
        Draw(t);
    }
    ApplyTexture();
    m_prevPoint = t;
    return true;
}

void PaintCore::ResetPaint() {
    EnsureStarted();
    if (!m_drawIndices) return;
    std::copy_n(m_clearIndices.get(), m_textureArrayLength, m_drawIndices.get());
    ApplyTexture();
    m_prevPoint.reset();
}

// Changes the mask alone, as Draw does; the texture shows it after the next ApplyTexture, which
// OnMoved calls once per sample.
void PaintCore::DrawLine(glm::vec2 start, glm::vec2 end) {
    EnsureStarted();
    if (!m_drawIndices) return;
    const DrawLineJob job{m_drawIndices.get(), TEXTURE_SIZE, PEN_SIZE, start, end, LERP_NUM};
    // The job is captured by reference and lives on this stack frame, so it has to be finished
    // when Run returns.
    Platform::Jobs::Run([&job] { job.Execute(); });
}

void PaintCore::Draw(glm::vec2 point) {
    EnsureStarted();
    if (!m_drawIndices) return;
    const DrawJob job{m_drawIndices.get(), point, TEXTURE_SIZE, PEN_SIZE};
    Platform::Jobs::Run([&job] { job.Execute(); });
}

void PaintCore::ApplyTexture() {
    Platform::Texture2D& texture = PaintTextureManager::Texture();
    const ApplyTextureJob job{texture.MutablePixels().data(), m_drawIndices.get(), BLACK_COLOR,
                              CLEAR_COLOR};
    // Index k reads one mask entry and writes one pixel, so the ranges can run in parallel without
    // locking. All 262,144 texels are rewritten, however small the change.
    Platform::Jobs::ParallelFor(m_textureArrayLength, 1, [&job](int begin, int end) {
        for (int k = begin; k < end; ++k) job.Execute(k);
    });
    texture.Apply();
}

float PaintCore::Alpha() const {
    auto* renderer = m_meshRenderer.Get();
    return renderer ? renderer->GetColor().a : 0.0f;
}

void PaintCore::SetAlpha(float alpha) {
    if (auto* renderer = m_meshRenderer.Get()) {
        Platform::Color c = renderer->GetColor();
        c.a = alpha;
        renderer->SetColor(c);
    }
}

bool PaintCore::IsPainted(int column, int row) const {
    // Texels outside the texture, and a mask that does not exist yet or any more, count as
    // unpainted.
    if (column < 0 || row < 0 || column >= TEXTURE_SIZE || row >= TEXTURE_SIZE || !m_drawIndices) return false;
    return m_drawIndices[static_cast<size_t>(column + row * TEXTURE_SIZE)];
}

}  // namespace MyProject
