/*
 * Draws a texture, or the part its UV rect selects, as one quad. The setters only mark the graphic
 * dirty; OnPopulateMesh reads the rect, colour and UV rect when the mesh is built.
 */
#include "Platform/UI/RawImage.h"

#include <cmath>
#include "Platform/Core/Node.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Texture.h"

namespace Platform {

namespace {
struct Registration {
    Registration() { TypeRegistry::Register<RawImage>("RawImage", {"Graphic"}); }
} s_registration;
}  // namespace

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture == m_texture.Shared()) return;
    m_texture.Set("", std::move(texture));
    SetVerticesDirty();
}

void RawImage::SetUvRect(const Rect& r) {
    m_uvRect = {r.x, r.y, r.width, r.height};
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    Texture* tex = m_texture.Get();
    if (!rt || !tex) return;
    // With both anchors on one point the size delta is the size itself; otherwise it would be
    // added to the span between the anchors.
    rt->SetAnchorMax(rt->anchorMin());
    // A 256 by 128 texture with a UV width of 0.5 and height of 1 becomes 128 by 128.
    rt->SetSizeDelta({std::round(tex->width() * m_uvRect.z), std::round(tex->height() * m_uvRect.w)});
    SetAllDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = GetPixelAdjustedRect();
    const Color32 c = Color32::FromColor(m_color);
    const Rect u = uvRect();
    vh.AddVert({r.xMin(), r.yMin(), 0}, c, {u.xMin(), u.yMin()});
    vh.AddVert({r.xMin(), r.yMax(), 0}, c, {u.xMin(), u.yMax()});
    vh.AddVert({r.xMax(), r.yMax(), 0}, c, {u.xMax(), u.yMax()});
    vh.AddVert({r.xMax(), r.yMin(), 0}, c, {u.xMax(), u.yMin()});
    // The indices rely on the corners being added bottom-left, top-left, top-right, bottom-right.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void RawImage::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    v.Visit("m_texture", ValueOf(m_texture));
    v.Visit("m_uvRect", ValueOf(m_uvRect));
}

}  // namespace Platform
