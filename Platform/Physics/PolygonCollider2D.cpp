/*
 * Holds a collider's outlines in local space and turns them into convex polygons on request. The
 * methods that edit paths end by marking the shape dirty, so stored points and built shapes don't
 * drift apart. GetShapes then shifts each path by the collider's offset and hands it to
 * DecomposeConvex, so one path may yield several shapes or none.
 */
#include "Platform/Physics/PolygonCollider2D.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Physics/PolygonDecomposition.h"

namespace Platform {

namespace {
const struct Registration {
    Registration() { TypeRegistry::Register<PolygonCollider2D>("PolygonCollider2D", {"Collider2D"}); }
} s_registration;
}  // namespace

// A new polygon collider is a pentagon, so it has something to collide with.
PolygonCollider2D::PolygonCollider2D()
    : m_paths{{{0.0f, 0.5f}, {-0.4755f, 0.1545f}, {-0.2939f, -0.4045f}, {0.2939f, -0.4045f}, {0.4755f, 0.1545f}}} {}

void PolygonCollider2D::SetPathCount(int count) {
    if (count < 0) throw ArgumentOutOfRangeException("Path count cannot be negative.");
    m_paths.resize(static_cast<size_t>(count));
    MarkShapeDirty();
}

// The reference points into m_paths, so a later call that resizes the paths can leave it dangling;
// copy the points to keep them.
const std::vector<glm::vec2>& PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount()) throw ArgumentOutOfRangeException("Path index out of range: " + std::to_string(index));
    return m_paths[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<glm::vec2> points) {
    // Only negative indices are refused. With 2 paths, index 4 grows the list to 5 and leaves
    // paths 2 and 3 empty.
    if (index < 0) throw ArgumentOutOfRangeException("Path index out of range: " + std::to_string(index));
    // Setting one past the end adds a path.
    if (index >= pathCount()) m_paths.resize(static_cast<size_t>(index) + 1);
    m_paths[static_cast<size_t>(index)] = std::move(points);
    MarkShapeDirty();
}

void PolygonCollider2D::SetPoints(std::vector<glm::vec2> points) {
    // After SetPathCount(0) there is no path 0 to assign to, so one is made first.
    if (m_paths.empty()) m_paths.emplace_back();
    m_paths[0] = std::move(points);
    MarkShapeDirty();
}

int PolygonCollider2D::GetTotalPointCount() const {
    size_t n = 0;
    for (const auto& p : m_paths) n += p.size();
    return static_cast<int>(n);
}

void PolygonCollider2D::GetShapes(std::vector<ColliderShape2D>& out) const {
    glm::vec2 off = offset();
    for (const auto& path : m_paths) {
        std::vector<glm::vec2> moved;
        moved.reserve(path.size());
        for (const auto& p : path) moved.push_back(p + off);
        for (auto& piece : DecomposeConvex(moved)) out.push_back({ColliderShape2D::Kind::Polygon, std::move(piece), 0.0f});
    }
}

void PolygonCollider2D::VisitFields(FieldVisitor& v) {
    Collider2D::VisitFields(v);
    v.Visit("m_paths", ValueOf(m_paths));
}

}  // namespace Platform
