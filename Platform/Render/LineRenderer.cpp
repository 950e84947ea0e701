/*
 * Turns a stored list of points into triangles each time draws are collected. The points are first
 * brought to world space, then each gets a width and colour from its share of the line's length,
 * and LineGeometry::Build widens the result, either in one call or once per dash. The finished
 * mesh goes to the draw list with the material's main texture. Working arrays are thread_local, so
 * their memory is reused from call to call and shared by all lines drawn on that thread; each call
 * must refill or clear them before reading.
 */
#include "Platform/Render/LineRenderer.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/LineGeometry.h"
#include "Platform/Render/Material.h"

namespace Platform {

PLATFORM_REGISTER_COMPONENT(LineRenderer, LineRenderer);

// A negative count empties the line. Growing or shrinking keeps the leading points as they were.
void LineRenderer::SetPositionCount(int count) { m_positions.resize(static_cast<size_t>(std::max(count, 0)), glm::vec3(0.0f)); }

// The sign is tested before the cast, because a negative index turned into size_t would become a
// huge offset.
glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) throw IndexOutOfRangeException();
    return m_positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index < 0 || index >= positionCount()) throw IndexOutOfRangeException();
    m_positions[static_cast<size_t>(index)] = position;
}

// Elements of out beyond the returned count are left untouched.
int LineRenderer::GetPositions(std::span<glm::vec3> out) const {
    size_t n = std::min(out.size(), m_positions.size());
    std::copy_n(m_positions.begin(), n, out.begin());
    return static_cast<int>(n);
}

void LineRenderer::SetPositions(std::span<const glm::vec3> positions) {
    size_t n = std::min(positions.size(), m_positions.size());
    std::copy_n(positions.begin(), n, m_positions.begin());
}

// A curve with keys gets t as given; only the straight blend clamps it. With widths 0.2 and 0.4,
// multiplier 2 and t 0.5 the result is 0.3 * 2 = 0.6. Negative results become 0, so the two edges
// of the line cannot swap sides.
float LineRenderer::WidthAt(float t) const {
    float w = m_widthCurve.length() > 0 ? m_widthCurve.Evaluate(t) : m_startWidth + (m_endWidth - m_startWidth) * std::clamp(t, 0.0f, 1.0f);
    return std::max(0.0f, w * m_widthMultiplier);
}

void LineRenderer::WorldPoints(std::vector<glm::vec3>& out) const {
    out = m_positions;
    if (m_useWorldSpace) return;
    const glm::mat4& m = transform()->LocalToWorldMatrix();
    // The fourth component of 1 makes the node's translation apply as well as its rotation and
    // scale.
    for (auto& p : out) p = glm::vec3(m * glm::vec4(p, 1.0f));
}

Bounds LineRenderer::bounds() const {
    thread_local std::vector<glm::vec3> points;
    WorldPoints(points);
    // Without points there is no first point to start the box from, so it collapses to the node's
    // position.
    if (points.empty()) return {transform()->Position(), glm::vec3(0.0f)};
    // Already halved: extents reach from the centre to a side, so they grow by half the line's
    // width, and only in the plane the line is widened in.
    float widest = std::max(WidthAt(0), WidthAt(1)) * 0.5f;
    Bounds b{points.front(), glm::vec3(0.0f)};
    for (const auto& p : points) b.Encapsulate(p);
    b.extents += glm::vec3(widest, widest, 0.0f);
    return b;
}

void LineRenderer::CollectDraws(const Camera& camera, DrawList& list) {
    if (m_positions.size() < 2) return;
    thread_local std::vector<glm::vec3> points;
    thread_local std::vector<float> widths;
    thread_local std::vector<Color32> colors;
    thread_local std::vector<Vertex> vertices;
    thread_local std::vector<uint32_t> indices;
    WorldPoints(points);
    // Width and colour follow the length along the line, as the geometry's u does.
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += glm::length(points[i] - points[i - 1]);
    widths.resize(points.size());
    colors.resize(points.size());
    float along = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) along += glm::length(points[i] - points[i - 1]);
        // Points that all coincide give a total of 0; t then stays 0 instead of becoming a
        // division by zero.
        float t = total > 0 ? along / total : 0.0f;
        widths[i] = WidthAt(t);
        colors[i] = Color32::FromColor(ColorAt(t));
    }
    if (IsDashed()) {
        BuildDashes(points, widths, colors, vertices, indices);
    } else {
        LineGeometry::Build(points, widths, colors, m_loop, m_numCapVertices, vertices, indices);
    }
    // Build yields no indices when fewer than two distinct points remain, and then no item is
    // added.
    if (indices.empty()) return;
    DrawItem item = BaseItem(camera);
    item.texture = material() ? material()->mainTexture() : nullptr;
    list.Add(item, vertices, indices);
}

// Cuts the line into dashes and appends the mesh of each to vertices and indices. With dash 2 and
// gap 1, a segment of length 5 gives dashes over 0 to 2 and 3 to 5. The point arrays are the
// caller's working copies and may be extended here.
void LineRenderer::BuildDashes(std::vector<glm::vec3>& points, std::vector<float>& widths, std::vector<Color32>& colors,
                               std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) const {
    // Dashes are built as open lines, so the closing segment has to exist as a real one: the first
    // point is repeated at the end.
    if (m_loop) {
        points.push_back(points.front());
        widths.push_back(widths.front());
        colors.push_back(colors.front());
    }
    vertices.clear();
    indices.clear();
    thread_local std::vector<glm::vec3> dashPoints;
    thread_local std::vector<float> dashWidths;
    thread_local std::vector<Color32> dashColors;
    thread_local std::vector<Vertex> pieceVertices;
    thread_local std::vector<uint32_t> pieceIndices;
    auto flush = [&] {
        if (dashPoints.size() >= 2) {
            // Build clears its output arrays, so each dash goes into separate ones and is appended
            // from there.
            LineGeometry::Build(dashPoints, dashWidths, dashColors, false, m_numCapVertices, pieceVertices, pieceIndices);
            // A dash's indices count from its own first vertex. If the first dash left 4 vertices,
            // index 0 of the second becomes 4.
            auto base = static_cast<uint32_t>(vertices.size());
            vertices.insert(vertices.end(), pieceVertices.begin(), pieceVertices.end());
            for (uint32_t i : pieceIndices) indices.push_back(base + i);
        }
        dashPoints.clear();
        dashWidths.clear();
        dashColors.clear();
    };
    auto add = [&](const glm::vec3& p, float w, Color32 c) {
        dashPoints.push_back(p);
        dashWidths.push_back(w);
        dashColors.push_back(c);
    };
    // Walks the line once; phase is the length into the current dash-and-gap period.
    float period = m_dashLength + m_gapLength;
    // Kept across segments, so a dash can bend round a corner: with dash 1.5 and two segments of
    // length 1, the first dash holds the start, the corner and the middle of the second segment.
    float phase = 0;
    dashPoints.clear();
    dashWidths.clear();
    dashColors.clear();
    add(points[0], widths[0], colors[0]);
    for (size_t i = 1; i < points.size(); ++i) {
        glm::vec3 a = points[i - 1];
        glm::vec3 b = points[i];
        float length = glm::length(b - a);
        float done = 0;
        // Segments too short to measure are skipped whole, which also keeps the division by length
        // below away from zero.
        while (length - done > 1e-6f) {
            bool inDash = phase < m_dashLength;
            float edge = inDash ? m_dashLength : period;
            // Stops at whichever comes first, the end of the dash or gap, or the end of the
            // segment.
            float step = std::min(edge - phase, length - done);
            done += step;
            phase += step;
            float t = done / length;
            glm::vec3 p = a + (b - a) * t;
            float w = widths[i - 1] + (widths[i] - widths[i - 1]) * t;
            // Colours are not blended inside a segment; a cut takes the colour of the nearer end.
            Color32 c = t < 0.5f ? colors[i - 1] : colors[i];
            if (inDash) add(p, w, c);
            if (phase >= edge - 1e-6f) {
                if (inDash) {
                    flush();
                } else {
                    // Starting again from exactly 0 keeps rounding errors from adding up over many
                    // periods; the point where the gap ends opens the next dash.
                    phase = 0;
                    add(p, w, c);
                }
            }
        }
    }
    // Emits a dash that the end of the line cut short; a lone point is dropped.
    flush();
}

void LineRenderer::VisitFields(FieldVisitor& v) {
    Renderer::VisitFields(v);
    v.Visit("m_positions", ValueOf(m_positions));
    v.Visit("m_useWorldSpace", ValueOf(m_useWorldSpace));
    v.Visit("m_loop", ValueOf(m_loop));
    v.Visit("m_startWidth", ValueOf(m_startWidth));
    v.Visit("m_endWidth", ValueOf(m_endWidth));
    v.Visit("m_widthMultiplier", ValueOf(m_widthMultiplier));
    v.Visit("m_startColor", ValueOf(m_startColor));
    v.Visit("m_endColor", ValueOf(m_endColor));
    v.Visit("m_numCapVertices", ValueOf(m_numCapVertices));
    v.Visit("m_dashLength", ValueOf(m_dashLength));
    v.Visit("m_gapLength", ValueOf(m_gapLength));
}

}  // namespace Platform
