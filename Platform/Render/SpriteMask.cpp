/*
 * Draws a sprite's shape into one stencil bit and builds the matching test for renderers that
 * react to masks. CollectDraws emits one quad that sets the bit ahead of the pass, or, with a
 * custom range, one that sets it at the back key and another that clears it at the front key. The
 * sort position of these quads is what decides which renderers see the mask. The colour target is
 * not written.
 */
#include "Platform/Render/SpriteMask.h"

#include <climits>
#include <limits>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Shader.h"
#include "Platform/Render/SortingLayer.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"

namespace Platform {

PLATFORM_REGISTER_COMPONENT(SpriteMask, SpriteMask);

StencilState SpriteMask::StencilFor(SpriteMaskInteraction interaction) {
    StencilState s;
    if (interaction == SpriteMaskInteraction::None) return s;
    s.enabled = true;
    s.ref = kStencilBit;
    // Comparing under this mask ignores the canvas bits: a stencil value of 0x85 reads as 0x80 and
    // counts as inside. The zero write mask leaves the mask's shape intact for later renderers.
    s.readMask = kStencilBit;
    s.writeMask = 0;
    s.compare = interaction == SpriteMaskInteraction::VisibleInsideMask ? CompareFunction::Equal : CompareFunction::NotEqual;
    return s;
}

SpriteMask::SpriteMask() : m_stencilMaterial(Material::Create(Shader::Find("Hidden/SpriteMask"))) {}

SpriteMask::~SpriteMask() = default;

Bounds SpriteMask::bounds() const {
    // Without a sprite the bounds shrink to a point at the node's position.
    if (!m_sprite) return {transform()->Position(), glm::vec3(0.0f)};
    Bounds local = m_sprite->bounds();
    glm::vec3 lo = local.min(), hi = local.max();
    const glm::mat4& m = transform()->LocalToWorldMatrix();
    // All four corners are transformed, since under rotation the images of lo and hi alone need
    // not span the box. The box starts as a point at the first corner and grows from there.
    Bounds b{glm::vec3(m * glm::vec4(lo.x, lo.y, 0, 1)), glm::vec3(0.0f)};
    b.Encapsulate(glm::vec3(m * glm::vec4(lo.x, hi.y, 0, 1)));
    b.Encapsulate(glm::vec3(m * glm::vec4(hi.x, hi.y, 0, 1)));
    b.Encapsulate(glm::vec3(m * glm::vec4(hi.x, lo.y, 0, 1)));
    return b;
}

void SpriteMask::CollectDraws(const Camera& camera, DrawList& list) {
    if (!m_sprite) return;
    // Copied into the material at each collection, so a cutoff changed by its setter or by
    // VisitFields takes effect without further steps.
    m_stencilMaterial->SetFloat("_Cutoff", m_alphaCutoff);
    DrawItem item = BaseItem(camera);
    item.innerKeys = nullptr;
    item.innerKeyCount = 0;
    item.texture = m_sprite->texture();
    item.material = m_stencilMaterial.get();
    item.colorMask = ColorWriteMask::None;
    // Passes whatever the stencil holds and writes bit 7 alone, so canvas masks in the lower bits
    // are kept.
    item.stencil = {true, kStencilBit, kStencilBit, kStencilBit, CompareFunction::Always, StencilOp::Replace, StencilOp::Keep, StencilOp::Keep};

    Bounds local = m_sprite->bounds();
    glm::vec3 lo = local.min(), hi = local.max();
    const glm::mat4& m = transform()->LocalToWorldMatrix();
    // Corners run bottom-left, top-left, top-right, bottom-right; uvs below must keep the same
    // order.
    const glm::vec3 corners[4] = {glm::vec3(m * glm::vec4(lo.x, lo.y, 0, 1)), glm::vec3(m * glm::vec4(lo.x, hi.y, 0, 1)),
                                  glm::vec3(m * glm::vec4(hi.x, hi.y, 0, 1)), glm::vec3(m * glm::vec4(hi.x, lo.y, 0, 1))};
    glm::vec2 a = m_sprite->uvMin(), b = m_sprite->uvMax();
    const glm::vec2 uvs[4] = {{a.x, a.y}, {a.x, b.y}, {b.x, b.y}, {b.x, a.y}};
    const Color32 white{255, 255, 255, 255};
    // Last among the items of a key: the lowest distance draws last.
    const float last = -std::numeric_limits<float>::infinity();

    if (!m_isCustomRangeActive) {
        // Before everything of the pass.
        item.sortingLayerValue = INT_MIN;
        item.sortingOrder = INT_MIN;
        list.AddQuad(item, corners, uvs, white);
        return;
    }
    // The range is compared by draw order, not by id, because ids follow the order in which names
    // were first seen. A name not in the table acts as Default.
    int backLayer = SortingLayer::GetLayerValueFromName(m_backSortingLayerName);
    int frontLayer = SortingLayer::GetLayerValueFromName(m_frontSortingLayerName);
    // An empty or reversed range draws nothing. The initial keys are equal, so switching the
    // custom range on has no effect until one of them is moved.
    if (backLayer > frontLayer || (backLayer == frontLayer && m_backSortingOrder >= m_frontSortingOrder)) return;
    item.sortingLayerValue = backLayer;
    item.sortingOrder = m_backSortingOrder;
    // Coming last at its key leaves renderers at the back key unmasked and includes those at the
    // front key: orders 0 to 5 in one layer mask 1 through 5.
    item.distance = last;
    list.AddQuad(item, corners, uvs, white);
    // After the front key the mask's shape is taken out again.
    item.sortingLayerValue = frontLayer;
    item.sortingOrder = m_frontSortingOrder;
    // The write mask still applies, so zeroing clears bit 7 and leaves the lower bits alone.
    item.stencil.pass = StencilOp::Zero;
    list.AddQuad(item, corners, uvs, white);
}

void SpriteMask::VisitFields(FieldVisitor& v) {
    // The base renderer's fields are visited ahead of the mask's own.
    Renderer::VisitFields(v);
    v.Visit("m_sprite", ValueOf(m_sprite));
    v.Visit("m_alphaCutoff", ValueOf(m_alphaCutoff));
    v.Visit("m_isCustomRangeActive", ValueOf(m_isCustomRangeActive));
    v.Visit("m_frontSortingLayerName", ValueOf(m_frontSortingLayerName));
    v.Visit("m_frontSortingOrder", ValueOf(m_frontSortingOrder));
    v.Visit("m_backSortingLayerName", ValueOf(m_backSortingLayerName));
    v.Visit("m_backSortingOrder", ValueOf(m_backSortingOrder));
}

}  // namespace Platform
