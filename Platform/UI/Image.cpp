/*
 * Builds the mesh of a UI image and answers size and hit questions about it. OnPopulateMesh picks
 * a generator by type: one quad, a nine-part grid, repeated tiles or a partial fill, each written
 * into the VertexHelper through AddQuad or AddWedge. Everything reads the sprite through
 * activeSprite(), so an override affects drawing, preferred size and hit tests alike, and
 * pixelsPerUnit() converts sprite pixels to rect units throughout. IsRaycastLocationValid goes the
 * other way, mapping a point back to a sprite pixel to test its alpha. Setters mark the image
 * dirty when a value changes.
 */
#include "Platform/UI/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <glm/trigonometric.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransformUtility.h"

namespace Platform::UI {

PLATFORM_ENUM_NAMES(Image::Type, Simple, Sliced, Tiled, Filled)
PLATFORM_ENUM_NAMES(Image::FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)

namespace {

struct Registration {
    Registration() { TypeRegistry::Register<Image>("Image", {"Graphic", "ILayoutElement"}); }
} s_registration;

// Limit per region passed to the tile helper in GenerateTiled, not for the whole image. At four
// vertices a quad, one region stays within 64000 vertices.
constexpr int kMaxTiles = 16000;

// Sizes of the border (left, bottom, right, top) shrunk evenly where the rect is too small for both sides.
glm::vec4 AdjustedBorders(glm::vec4 border, const Rect& r) {
    // For axis 0 the pair is left and right, for axis 1 bottom and top. Borders of 20 and 40 in a
    // width of 30 get the ratio 0.5 and become 10 and 20, so they meet without overlapping.
    const glm::vec2 size = r.size();
    for (int axis = 0; axis < 2; ++axis) {
        const float combined = border[axis] + border[axis + 2];
        if (size[axis] < combined && combined != 0) {
            const float ratio = size[axis] / combined;
            border[axis] *= ratio;
            border[axis + 2] *= ratio;
        }
    }
    return border;
}

void AddQuad(VertexHelper& vh, glm::vec2 p0, glm::vec2 p1, Color32 c, glm::vec2 uv0, glm::vec2 uv1) {
    // Triangles index from the vertices already present, so quads can be appended to a mesh in any
    // number.
    const int start = vh.currentVertCount();
    vh.AddVert({p0.x, p0.y, 0}, c, {uv0.x, uv0.y});
    vh.AddVert({p0.x, p1.y, 0}, c, {uv0.x, uv1.y});
    vh.AddVert({p1.x, p1.y, 0}, c, {uv1.x, uv1.y});
    vh.AddVert({p1.x, p0.y, 0}, c, {uv1.x, uv0.y});
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

// Where a ray from inside (or on the edge of) the rect leaves it.
glm::vec2 RayExit(const Rect& r, glm::vec2 from, float angleDeg) {
    const glm::vec2 dir(std::cos(glm::radians(angleDeg)), std::sin(glm::radians(angleDeg)));
    // Takes the nearest of the sides the ray is heading for. From the centre of a 100 by 50 rect,
    // an angle of 0 leaves after 50 and an angle of 90 after 25. Directions nearly parallel to a
    // side skip it, which avoids dividing by almost zero.
    float t = std::numeric_limits<float>::infinity();
    if (dir.x > 1e-6f) t = std::min(t, (r.xMax() - from.x) / dir.x);
    if (dir.x < -1e-6f) t = std::min(t, (r.xMin() - from.x) / dir.x);
    if (dir.y > 1e-6f) t = std::min(t, (r.yMax() - from.y) / dir.y);
    if (dir.y < -1e-6f) t = std::min(t, (r.yMin() - from.y) / dir.y);
    if (!std::isfinite(t) || t < 0) t = 0;
    glm::vec2 p = from + dir * t;
    // Rounding may put the point slightly outside the rect, so it's pulled back to the edge.
    return {std::clamp(p.x, r.xMin(), r.xMax()), std::clamp(p.y, r.yMin(), r.yMax())};
}

// The part of the rect swept from startDeg by sweepDeg (negative: clockwise) around centre, as a fan.
void AddWedge(VertexHelper& vh, const Rect& r, glm::vec2 centre, float startDeg, float sweepDeg, Color32 c, glm::vec2 uvMin,
              glm::vec2 uvMax) {
    if (std::abs(sweepDeg) < 1e-4f) return;
    auto uvAt = [&](glm::vec2 p) {
        // A rect without width or height maps to the low UV edge instead of dividing by zero.
        glm::vec2 t((r.width > 0 ? (p.x - r.x) / r.width : 0.0f), (r.height > 0 ? (p.y - r.y) / r.height : 0.0f));
        return uvMin + (uvMax - uvMin) * t;
    };
    // In a full turn the first and last rays coincide and would enclose nothing, so the whole rect
    // is drawn as a quad.
    if (std::abs(sweepDeg) >= 360.0f - 1e-4f) {
        AddQuad(vh, {r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}, c, uvMin, uvMax);
        return;
    }
    const float sign = sweepDeg < 0 ? -1.0f : 1.0f;
    const float span = std::abs(sweepDeg);
    // Outline points of the wedge, each with its angle in degrees from the start, measured in the
    // direction of the sweep.
    std::vector<std::pair<float, glm::vec2>> boundary;
    boundary.emplace_back(0.0f, RayExit(r, centre, startDeg));
    const glm::vec2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (glm::vec2 corner : corners) {
        const glm::vec2 d = corner - centre;
        // A corner that is the centre itself, as in a Radial90 fill, has no direction.
        if (std::abs(d.x) < 1e-6f && std::abs(d.y) < 1e-6f) continue;
        // Angle from the start ray to the corner, wrapped into 0 to 360. Sweeping clockwise from
        // 90, a corner at 45 lies 45 along; one at 135 gives -45, wraps to 315 and falls outside a
        // sweep of 180.
        float along = (glm::degrees(std::atan2(d.y, d.x)) - startDeg) * sign;
        along = std::fmod(along, 360.0f);
        if (along < 0) along += 360.0f;
        // Corners on the start or end ray are left out, because the exit points already stand
        // there and would form empty triangles.
        if (along > 1e-4f && along < span - 1e-4f) boundary.emplace_back(along, corner);
    }
    // The start point stays first and the end point is added afterwards, so just the corners need
    // sorting.
    std::sort(boundary.begin() + 1, boundary.end(), [](auto& a, auto& b) { return a.first < b.first; });
    boundary.emplace_back(span, RayExit(r, centre, startDeg + sweepDeg));

    // The centre is the first vertex and the outline follows in order, so n outline points make n
    // - 1 triangles.
    const int centreIndex = vh.currentVertCount();
    vh.AddVert({centre.x, centre.y, 0}, c, uvAt(centre));
    for (auto& [along, p] : boundary) vh.AddVert({p.x, p.y, 0}, c, uvAt(p));
    for (size_t i = 0; i + 1 < boundary.size(); ++i) {
        const int a = centreIndex + 1 + static_cast<int>(i);
        // Keep every triangle counter-clockwise whichever way the fill turns.
        if (sign > 0) vh.AddTriangle(centreIndex, a, a + 1);
        else vh.AddTriangle(centreIndex, a + 1, a);
    }
}

// One axis of a sliced or tiled rect mapped back to sprite pixels.
float MapSlicedAxis(float local, float size, float adjLo, float adjHi, float borderLo, float borderHi, float spriteSize, bool tiled) {
    // Takes a distance from the low edge of the rect and returns one from the low edge of the
    // sprite. With a border of 20 pixels drawn 10 wide, 5 maps to pixel 10. The high border is
    // measured back from the far end in the same way.
    if (local <= adjLo) return adjLo > 0 ? local / adjLo * borderLo : 0.0f;
    if (local >= size - adjHi) return adjHi > 0 ? spriteSize - (size - local) / adjHi * borderHi : spriteSize;
    const float middle = size - adjLo - adjHi;
    const float spriteMiddle = spriteSize - borderLo - borderHi;
    // With no middle in the rect or the sprite there is nothing to interpolate, and the divisions
    // below would fail.
    if (middle <= 0 || spriteMiddle <= 0) return borderLo;
    const float t = local - adjLo;
    if (tiled) {
        // The drawn size of the low border against its pixel size gives the scale of a tile. For
        // 40 middle pixels and a border of 20 drawn as 10, a tile is 20 long; 25 past the border
        // is 5 into the second tile, which is pixel 10 of the middle. With borders that aren't
        // shrunk this equals the tile size in GenerateTiled.
        const float tile = spriteMiddle * adjLo / std::max(borderLo, 1e-6f);
        const float unit = (borderLo > 0 && adjLo > 0) ? tile : spriteMiddle;
        return borderLo + std::fmod(t, unit) / unit * spriteMiddle;
    }
    return borderLo + t / middle * spriteMiddle;
}

}  // namespace

// The override wins while it is set; clearing it brings the assigned sprite back, as that one is
// never overwritten.
const Sprite* Image::activeSprite() const { return m_overrideSprite ? m_overrideSprite.get() : m_sprite.Get(); }
const std::shared_ptr<Sprite>& Image::overrideSprite() const { return m_overrideSprite ? m_overrideSprite : m_sprite.Shared(); }

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == m_sprite.Shared()) return;
    m_sprite.Set("", std::move(sprite));
    SetAllDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == m_overrideSprite) return;
    m_overrideSprite = std::move(sprite);
    SetAllDirty();
}

// The preferred size depends on the type as well as the mesh does, so more than the vertices is
// marked dirty.
void Image::SetType(Type type) {
    if (type == m_type) return;
    m_type = type;
    SetAllDirty();
}
// Changes the drawn shape but not the preferred size, so marking the vertices is enough.
void Image::SetPreserveAspect(bool value) {
    if (value == m_preserveAspect) return;
    m_preserveAspect = value;
    SetVerticesDirty();
}
void Image::SetFillCenter(bool value) {
    if (value == m_fillCenter) return;
    m_fillCenter = value;
    SetVerticesDirty();
}
// An origin number means a different side or corner for each method, so it goes back to 0. Set the
// method first and the origin after it.
void Image::SetFillMethod(FillMethod method) {
    if (method == m_fillMethod) return;
    m_fillMethod = method;
    m_fillOrigin = 0;
    SetVerticesDirty();
}
// Clamped before the comparison, so passing 1.5 to a full image does nothing.
void Image::SetFillAmount(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == m_fillAmount) return;
    m_fillAmount = value;
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool value) {
    if (value == m_fillClockwise) return;
    m_fillClockwise = value;
    SetVerticesDirty();
}
// Stored as given; the radial fills clamp it to 0 to 3 when they draw.
void Image::SetFillOrigin(int origin) {
    if (origin == m_fillOrigin) return;
    m_fillOrigin = origin;
    SetVerticesDirty();
}
// The lower limit keeps the multiplier from bringing pixelsPerUnit() to zero, which other methods
// divide by.
void Image::SetPixelsPerUnitMultiplier(float value) {
    value = std::max(0.01f, value);
    if (value == m_pixelsPerUnitMultiplier) return;
    m_pixelsPerUnitMultiplier = value;
    SetAllDirty();
}

// Sprite pixels per rect unit, relative to the canvas reference. A sprite with 200 on a canvas
// with 100 gives 2, so 64 pixels are drawn 32 wide. A missing sprite or canvas, or a reference
// that isn't positive, counts as 100.
float Image::pixelsPerUnit() const {
    const Sprite* s = activeSprite();
    const float spritePpu = s ? s->pixelsPerUnit() : 100.0f;
    const Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    return spritePpu / (reference > 0 ? reference : 100.0f) * m_pixelsPerUnitMultiplier;
}

bool Image::hasBorder() const {
    const Sprite* s = activeSprite();
    if (!s) return false;
    glm::vec4 b = s->border();
    return b.x + b.y + b.z + b.w > 0;
}

Texture* Image::mainTexture() const {
    const Sprite* s = activeSprite();
    return s ? s->texture() : nullptr;
}

void Image::SetNativeSize() {
    const Sprite* s = activeSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    const float ppu = pixelsPerUnit();
    // Brings both anchors together, so that the size delta is the size itself and no longer
    // depends on the parent. At 2 pixels per unit, a sprite 128 wide becomes 64.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({s->rect().width / ppu, s->rect().height / ppu});
    SetAllDirty();
}

float Image::preferredWidth() const {
    const Sprite* s = activeSprite();
    if (!s) return 0;
    // The middle can stretch or repeat down to nothing, so just the two borders need room.
    if (m_type == Type::Sliced || m_type == Type::Tiled) return (s->border().x + s->border().z) / pixelsPerUnit();
    return s->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    const Sprite* s = activeSprite();
    if (!s) return 0;
    if (m_type == Type::Sliced || m_type == Type::Tiled) return (s->border().y + s->border().w) / pixelsPerUnit();
    return s->rect().height / pixelsPerUnit();
}

Rect Image::DrawingRect(bool preserveAspect) const {
    Rect r = GetPixelAdjustedRect();
    const Sprite* s = activeSprite();
    // Each of these sizes ends up in a ratio, so empty ones return the rect unchanged.
    if (!preserveAspect || !s || s->rect().width <= 0 || s->rect().height <= 0 || r.width <= 0 || r.height <= 0) return r;
    const glm::vec2 pivot = rectTransform() ? rectTransform()->pivot() : glm::vec2(0.5f);
    const float spriteRatio = s->rect().width / s->rect().height;
    const float rectRatio = r.width / r.height;
    // Shrink the long side, keeping the pivot where it was.
    if (spriteRatio > rectRatio) {
        const float old = r.height;
        r.height = r.width / spriteRatio;
        // A 2:1 sprite in a 100 by 100 rect is drawn 50 high; with the pivot at 0.5 the rect moves
        // up by 25 and stays centred.
        r.y += (old - r.height) * pivot.y;
    } else {
        const float old = r.width;
        r.width = r.height * spriteRatio;
        r.x += (old - r.width) * pivot.x;
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    // Without a sprite a filled image still fills: a plain quad is how bars and timers are drawn.
    if (!activeSprite() && m_type != Type::Filled) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    // A sliced image without borders has nothing to keep unstretched, so it becomes one quad over
    // the full rect, without regard to the aspect setting.
    switch (m_type) {
        case Type::Simple: GenerateSimple(vh, m_preserveAspect); break;
        case Type::Sliced: hasBorder() ? GenerateSliced(vh) : GenerateSimple(vh, false); break;
        case Type::Tiled: GenerateTiled(vh); break;
        case Type::Filled: GenerateFilled(vh); break;
    }
}

void Image::GenerateSimple(VertexHelper& vh, bool preserveAspect) {
    // Needs a sprite; OnPopulateMesh sends images without one elsewhere before this is reached.
    const Sprite* s = activeSprite();
    Rect r = DrawingRect(preserveAspect);
    AddQuad(vh, {r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}, Color32::FromColor(m_color), s->uvMin(), s->uvMax());
}

void Image::GenerateSliced(VertexHelper& vh) {
    const Sprite* s = activeSprite();
    const Texture2D* tex = s->texture();
    const glm::vec4 border = s->border();
    // Borders are in pixels and UVs span the whole texture, so the texture size is the divisor: 16
    // pixels of 256 are 0.0625.
    const glm::vec2 texSize = tex ? glm::vec2(tex->width(), tex->height()) : glm::vec2(s->rect().width, s->rect().height);
    const glm::vec2 outerMin = s->uvMin(), outerMax = s->uvMax();
    const glm::vec2 innerMin = outerMin + glm::vec2(border.x, border.y) / texSize;
    const glm::vec2 innerMax = outerMax - glm::vec2(border.z, border.w) / texSize;
    const Rect r = GetPixelAdjustedRect();
    const glm::vec4 adj = AdjustedBorders(border / pixelsPerUnit(), r);
    // Four grid lines per axis, matched by index with the UVs below. X and y are picked
    // separately, so four points describe all sixteen crossings.
    const glm::vec2 pos[4] = {{r.xMin(), r.yMin()}, {r.xMin() + adj.x, r.yMin() + adj.y}, {r.xMax() - adj.z, r.yMax() - adj.w}, {r.xMax(), r.yMax()}};
    const glm::vec2 uv[4] = {outerMin, innerMin, innerMax, outerMax};
    const Color32 c = Color32::FromColor(m_color);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            // The cell in the middle is the centre; leaving it out draws a frame.
            if (!m_fillCenter && x == 1 && y == 1) continue;
            AddQuad(vh, {pos[x].x, pos[y].y}, {pos[x + 1].x, pos[y + 1].y}, c, {uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y});
        }
}

void Image::GenerateTiled(VertexHelper& vh) {
    const Sprite* s = activeSprite();
    const Texture2D* tex = s->texture();
    const glm::vec4 border = s->border();
    const glm::vec2 texSize = tex ? glm::vec2(tex->width(), tex->height()) : glm::vec2(s->rect().width, s->rect().height);
    const glm::vec2 outerMin = s->uvMin(), outerMax = s->uvMax();
    const glm::vec2 innerMin = outerMin + glm::vec2(border.x, border.y) / texSize;
    const glm::vec2 innerMax = outerMax - glm::vec2(border.z, border.w) / texSize;
    const Rect r = GetPixelAdjustedRect();
    const float ppu = pixelsPerUnit();
    const glm::vec4 adj = AdjustedBorders(border / ppu, r);
    // Size of one repeat in rect units: 64 pixels with borders of 16 on both sides at 1 pixel per
    // unit give 32.
    const float tileW = (s->rect().width - border.x - border.z) / ppu;
    const float tileH = (s->rect().height - border.y - border.w) / ppu;
    const Color32 c = Color32::FromColor(m_color);
    const float x0 = r.xMin() + adj.x, x1 = r.xMax() - adj.z;
    const float y0 = r.yMin() + adj.y, y1 = r.yMax() - adj.w;
    // Without an inner part the step would be zero or negative and the tiling loops could not
    // advance.
    if (tileW <= 0 || tileH <= 0) {
        GenerateSliced(vh);
        return;
    }
    // Repeats the inner part of the sprite over a region, cutting the last tile on each axis.
    auto tile = [&](float ax, float bx, float ay, float by, glm::vec2 uvA, glm::vec2 uvB, bool repeatX, bool repeatY) {
        if (bx - ax <= 0 || by - ay <= 0) return;
        const float stepX = repeatX ? tileW : bx - ax, stepY = repeatY ? tileH : by - ay;
        // Partial tiles count as whole ones: a width of 100 with tiles of 32 needs 4. A region
        // above the limit is dropped entirely, not cut short.
        const long count = static_cast<long>(std::ceil((bx - ax) / stepX)) * static_cast<long>(std::ceil((by - ay) / stepY));
        if (count > kMaxTiles) return;
        // The tolerance stops rounding in the running sum from adding a sliver of a tile at the
        // end.
        for (float y = ay; y < by - 1e-4f; y += stepY) {
            const float yEnd = std::min(y + stepY, by);
            const float fy = (yEnd - y) / stepY;
            for (float x = ax; x < bx - 1e-4f; x += stepX) {
                const float xEnd = std::min(x + stepX, bx);
                // The last tile uses the same share of the texture as of its size, so it's cut and
                // not squeezed: 4 of 32 left gives 0.125.
                const float fx = (xEnd - x) / stepX;
                glm::vec2 uvEnd(uvA.x + (uvB.x - uvA.x) * fx, uvA.y + (uvB.y - uvA.y) * fy);
                AddQuad(vh, {x, y}, {xEnd, yEnd}, c, uvA, uvEnd);
            }
        }
    };
    if (m_fillCenter) tile(x0, x1, y0, y1, innerMin, innerMax, true, true);
    // Without borders the centre region already covered the whole rect.
    if (border.x + border.y + border.z + border.w <= 0) return;
    // Edges repeat along their length; corners stay whole.
    tile(r.xMin(), x0, y0, y1, {outerMin.x, innerMin.y}, {innerMin.x, innerMax.y}, false, true);
    tile(x1, r.xMax(), y0, y1, {innerMax.x, innerMin.y}, {outerMax.x, innerMax.y}, false, true);
    tile(x0, x1, r.yMin(), y0, {innerMin.x, outerMin.y}, {innerMax.x, innerMin.y}, true, false);
    tile(x0, x1, y1, r.yMax(), {innerMin.x, innerMax.y}, {innerMax.x, outerMax.y}, true, false);
    // Corners bypass the tile helper, as they are one quad each.
    AddQuad(vh, {r.xMin(), r.yMin()}, {x0, y0}, c, outerMin, innerMin);
    AddQuad(vh, {r.xMin(), y1}, {x0, r.yMax()}, c, {outerMin.x, innerMax.y}, {innerMin.x, outerMax.y});
    AddQuad(vh, {x1, y1}, {r.xMax(), r.yMax()}, c, innerMax, outerMax);
    AddQuad(vh, {x1, r.yMin()}, {r.xMax(), y0}, c, {innerMax.x, outerMin.y}, {outerMax.x, innerMin.y});
}

void Image::GenerateFilled(VertexHelper& vh) {
    if (m_fillAmount <= 0.0f) return;
    const Sprite* s = activeSprite();
    const Rect r = DrawingRect(m_preserveAspect);
    // A fill without a sprite is allowed here, so the full UV range stands in for the sprite's.
    const glm::vec2 uvMin = s ? s->uvMin() : glm::vec2(0.0f), uvMax = s ? s->uvMax() : glm::vec2(1.0f);
    const Color32 c = Color32::FromColor(m_color);
    const float f = m_fillAmount;
    switch (m_fillMethod) {
        case FillMethod::Horizontal: {
            const bool fromRight = m_fillOrigin == static_cast<int>(OriginHorizontal::Right);
            // Cuts the quad and its UVs by the same share, so the image is revealed and not
            // squashed. At 0.25 a width of 200 shows 50, taken from the side given by the origin.
            const float w = r.width * f, du = (uvMax.x - uvMin.x) * f;
            if (fromRight) AddQuad(vh, {r.xMax() - w, r.yMin()}, {r.xMax(), r.yMax()}, c, {uvMax.x - du, uvMin.y}, uvMax);
            else AddQuad(vh, {r.xMin(), r.yMin()}, {r.xMin() + w, r.yMax()}, c, uvMin, {uvMin.x + du, uvMax.y});
            return;
        }
        case FillMethod::Vertical: {
            const bool fromTop = m_fillOrigin == static_cast<int>(OriginVertical::Top);
            const float h = r.height * f, dv = (uvMax.y - uvMin.y) * f;
            if (fromTop) AddQuad(vh, {r.xMin(), r.yMax() - h}, {r.xMax(), r.yMax()}, c, {uvMin.x, uvMax.y - dv}, uvMax);
            else AddQuad(vh, {r.xMin(), r.yMin()}, {r.xMax(), r.yMin() + h}, c, uvMin, {uvMax.x, uvMin.y + dv});
            return;
        }
        case FillMethod::Radial90: {
            // Direction from each corner to the middle of its quarter turn. The order must match
            // the centres below: lower left, upper left, upper right, lower right.
            static constexpr float kInward[4] = {45, -45, -135, 135};
            const glm::vec2 centres[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
            const int o = std::clamp(m_fillOrigin, 0, 3);
            // Starts on one side of the corner and sweeps towards the other. Clockwise from the
            // lower left begins at 90, and a fill of 0.5 ends at 45.
            const float start = m_fillClockwise ? kInward[o] + 45 : kInward[o] - 45;
            AddWedge(vh, r, centres[o], start, (m_fillClockwise ? -90.0f : 90.0f) * f, c, uvMin, uvMax);
            return;
        }
        case FillMethod::Radial180: {
            // Direction from the middle of each side into the rect, in the order bottom, left,
            // top, right. The start lies 90 degrees off it, along the side itself: clockwise from
            // the bottom runs from 180 to 0.
            static constexpr float kInward[4] = {90, 0, -90, 180};
            const glm::vec2 centres[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
            const int o = std::clamp(m_fillOrigin, 0, 3);
            const float start = m_fillClockwise ? kInward[o] + 90 : kInward[o] - 90;
            AddWedge(vh, r, centres[o], start, (m_fillClockwise ? -180.0f : 180.0f) * f, c, uvMin, uvMax);
            return;
        }
        case FillMethod::Radial360: {
            // Start angles for bottom, right, top and left. From the top, clockwise at 0.25, the
            // sweep goes from 90 to 0 and fills the upper right quarter.
            static constexpr float kStart[4] = {-90, 0, 90, 180};
            const int o = std::clamp(m_fillOrigin, 0, 3);
            AddWedge(vh, r, r.center(), kStart[o], (m_fillClockwise ? -360.0f : 360.0f) * f, c, uvMin, uvMax);
            return;
        }
    }
}

bool Image::IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) {
    // At zero or below the alpha test is off; above 1 no pixel could pass. Both are settled before
    // any pixel is read.
    if (m_alphaHitTestMinimumThreshold <= 0) return true;
    if (m_alphaHitTestMinimumThreshold > 1) return false;
    const Sprite* s = activeSprite();
    const Texture2D* tex = s ? s->texture() : nullptr;
    // With no pixels to test, the rect alone decides.
    if (!s || !tex) return true;
    glm::vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, eventCamera, local)) return false;
    const Rect r = DrawingRect(m_type == Type::Simple && m_preserveAspect);
    if (!r.Contains(local)) return false;
    // Measured from the lower left corner of the drawn rect, which is what the mapping to sprite
    // pixels expects.
    glm::vec2 p = local - glm::vec2(r.x, r.y);
    const Rect sr = s->rect();
    glm::vec2 pixel;
    if ((m_type == Type::Sliced || m_type == Type::Tiled) && hasBorder()) {
        const glm::vec4 b = s->border();
        const glm::vec4 adj = AdjustedBorders(b / pixelsPerUnit(), r);
        const bool tiled = m_type == Type::Tiled;
        pixel.x = MapSlicedAxis(p.x, r.width, adj.x, adj.z, b.x, b.z, sr.width, tiled);
        pixel.y = MapSlicedAxis(p.y, r.height, adj.y, adj.w, b.y, b.w, sr.height, tiled);
    } else {
        pixel = {r.width > 0 ? p.x / r.width * sr.width : 0.0f, r.height > 0 ? p.y / r.height * sr.height : 0.0f};
    }
    // Stopping half a pixel short keeps the far edge in the last column: for a sprite 64 wide at x
    // 128, a point at 64 becomes 63.5 and reads column 191.
    const int x = static_cast<int>(std::floor(sr.x + std::clamp(pixel.x, 0.0f, sr.width - 0.5f)));
    const int y = static_cast<int>(std::floor(sr.y + std::clamp(pixel.y, 0.0f, sr.height - 0.5f)));
    // Alpha is a byte, so at a threshold of 0.5 a value of 128 passes and 127 doesn't.
    return tex->GetPixel32(x, y).a / 255.0f >= m_alphaHitTestMinimumThreshold;
}

// The override sprite isn't visited, so it lasts no longer than the running object.
void Image::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    v.Visit("m_sprite", ValueOf(m_sprite));
    v.Visit("m_type", ValueOf(m_type));
    v.Visit("m_preserveAspect", ValueOf(m_preserveAspect));
    v.Visit("m_fillCenter", ValueOf(m_fillCenter));
    v.Visit("m_fillMethod", ValueOf(m_fillMethod));
    v.Visit("m_fillAmount", ValueOf(m_fillAmount));
    v.Visit("m_fillClockwise", ValueOf(m_fillClockwise));
    v.Visit("m_fillOrigin", ValueOf(m_fillOrigin));
    v.Visit("m_pixelsPerUnitMultiplier", ValueOf(m_pixelsPerUnitMultiplier));
    v.Visit("m_alphaHitTestMinimumThreshold", ValueOf(m_alphaHitTestMinimumThreshold));
}

}  // namespace Platform::UI
