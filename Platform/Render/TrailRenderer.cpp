/*
 * Records where a node has been and draws a line through those points that changes with their age.
 * LateUpdate sets m_now, drops expired points and then, while emitting, may add the node's
 * position. CollectDraws measures ages against that same m_now and turns them into widths and
 * colours. Points are appended with their birth time, so m_points runs from oldest to newest,
 * which Expire and the drawing rely on.
 */
#include "Platform/Render/TrailRenderer.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/LineGeometry.h"
#include "Platform/Render/Material.h"

namespace Platform {

PLATFORM_REGISTER_COMPONENT(TrailRenderer, TrailRenderer);

glm::vec3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) throw IndexOutOfRangeException();
    return m_points[static_cast<size_t>(index)].position;
}

void TrailRenderer::AddPosition(const glm::vec3& position) { m_points.push_back({position, Time::time()}); }

float TrailRenderer::WidthAt(float t) const {
    // A curve with keys replaces the start and end widths, while the multiplier applies to both.
    // With the default widths 0.1 and 0, t = 0.25 gives 0.075.
    float w = m_widthCurve.length() > 0 ? m_widthCurve.Evaluate(t) : m_startWidth + (m_endWidth - m_startWidth) * std::clamp(t, 0.0f, 1.0f);
    return std::max(0.0f, w * m_widthMultiplier);
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    // Keeps a draw that comes before the first LateUpdate from measuring ages against an old time.
    m_now = Time::time();
}

void TrailRenderer::Expire(double now) {
    // Stops at the first point still young enough, which suffices because births ascend. A point
    // whose age equals m_time is already gone; if none is alive, the whole list is erased.
    auto alive = std::find_if(m_points.begin(), m_points.end(), [&](const Point& p) { return now - p.birth < m_time; });
    m_points.erase(m_points.begin(), alive);
}

void TrailRenderer::LateUpdate() {
    m_now = Time::time();
    // Runs before the emitting check, so a trail that stopped emitting still fades out, and before
    // the distance check, so a resting node whose last point expired gets a new one at once.
    Expire(m_now);
    if (!m_emitting) return;
    glm::vec3 head = transform()->Position();
    if (m_points.empty() || glm::length(head - m_points.back().position) >= m_minVertexDistance) m_points.push_back({head, m_now});
}

Bounds TrailRenderer::bounds() const {
    glm::vec3 head = transform()->Position();
    Bounds b{head, glm::vec3(0.0f)};
    for (const Point& p : m_points) b.Encapsulate(p.position);
    float widest = std::max(WidthAt(0), WidthAt(1)) * 0.5f;
    b.extents += glm::vec3(widest, widest, 0.0f);
    return b;
}

void TrailRenderer::CollectDraws(const Camera& camera, DrawList& list) {
    // A positive m_time is also what makes the division by it below valid.
    if (m_points.empty() || m_time <= 0) return;
    thread_local std::vector<glm::vec3> points;
    thread_local std::vector<float> widths;
    thread_local std::vector<Color32> colors;
    thread_local std::vector<Vertex> vertices;
    thread_local std::vector<uint32_t> indices;
    points.clear();
    widths.clear();
    colors.clear();
    auto add = [&](const glm::vec3& p, double age) {
        // Age 2.5 of 5 seconds gives 0.5. The clamp also covers a point added after m_now was
        // taken, whose age is negative.
        float t = std::clamp(static_cast<float>(age / m_time), 0.0f, 1.0f);
        points.push_back(p);
        widths.push_back(WidthAt(t));
        colors.push_back(Color32::FromColor(ColorAt(t)));
    };
    for (const Point& p : m_points) add(p.position, m_now - p.birth);
    if (m_emitting) {
        glm::vec3 head = transform()->Position();
        // Right after LateUpdate records the node's position, the last point equals the head;
        // adding it again would make a segment of no length.
        if (glm::length(head - m_points.back().position) > 1e-6f) add(head, 0.0);
    }
    LineGeometry::Build(points, widths, colors, false, m_numCapVertices, vertices, indices);
    if (indices.empty()) return;
    DrawItem item = BaseItem(camera);
    item.texture = material() ? material()->mainTexture() : nullptr;
    list.Add(item, vertices, indices);
}

void TrailRenderer::VisitFields(FieldVisitor& v) {
    Renderer::VisitFields(v);
    v.Visit("m_time", ValueOf(m_time));
    v.Visit("m_minVertexDistance", ValueOf(m_minVertexDistance));
    v.Visit("m_emitting", ValueOf(m_emitting));
    v.Visit("m_startWidth", ValueOf(m_startWidth));
    v.Visit("m_endWidth", ValueOf(m_endWidth));
    v.Visit("m_widthMultiplier", ValueOf(m_widthMultiplier));
    v.Visit("m_startColor", ValueOf(m_startColor));
    v.Visit("m_endColor", ValueOf(m_endColor));
    v.Visit("m_numCapVertices", ValueOf(m_numCapVertices));
}

}  // namespace Platform
