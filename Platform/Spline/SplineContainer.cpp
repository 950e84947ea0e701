/*
 * Keeps splines in local space and answers world-space queries from transformed copies.
 * Evaluation, length and nearest-point calls go through World, which rebuilds a copy when the
 * local spline or the node's matrix differs from what it was made for. The measuring is then done
 * by the world copy itself, so lengths and t follow the transformed shape, including any scale.
 */
#include "Platform/Spline/SplineContainer.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace Platform {

PLATFORM_REGISTER_COMPONENT(SplineContainer, SplineContainer);

SplineContainer::SplineContainer() { m_Splines.emplace_back(); }

void SplineContainer::EnsureOne() {
    // A file may hold an empty list; callers rely on spline() existing.
    if (m_Splines.empty()) m_Splines.emplace_back();
}

Spline& SplineContainer::spline() {
    EnsureOne();
    return m_Splines.front();
}

const Spline& SplineContainer::spline() const {
    // A const call cannot add the missing spline, so an empty list is answered with one shared
    // empty spline.
    static const Spline kEmpty;
    return m_Splines.empty() ? kEmpty : m_Splines.front();
}

Spline& SplineContainer::GetSpline(int index) {
    EnsureOne();
    if (index < 0 || index >= static_cast<int>(m_Splines.size())) throw ArgumentOutOfRangeException("splineIndex");
    return m_Splines[static_cast<size_t>(index)];
}

Spline& SplineContainer::AddSpline(Spline spline) {
    m_Splines.push_back(std::move(spline));
    return m_Splines.back();
}

void SplineContainer::RemoveSplineAt(int index) {
    // Throws on a bad index before anything is erased.
    GetSpline(index);
    m_Splines.erase(m_Splines.begin() + index);
    EnsureOne();
}

glm::mat4 SplineContainer::LocalToWorldMatrix() const {
    Node* node = transform();
    // Without a node, local and world space are treated as the same, here and in WorldToLocal.
    return node ? node->LocalToWorldMatrix() : glm::mat4(1.0f);
}

glm::vec3 SplineContainer::LocalToWorld(const glm::vec3& local) const { return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f)); }

glm::vec3 SplineContainer::WorldToLocal(const glm::vec3& world) const {
    Node* node = transform();
    return node ? node->InverseTransformPoint(world) : world;
}

const Spline& SplineContainer::World(int splineIndex) const {
    // The cast is needed because GetSpline may first add the missing spline; it also rejects a bad
    // index before the cache is touched.
    const Spline& local = const_cast<SplineContainer*>(this)->GetSpline(splineIndex);
    // The cache only grows. Removing a spline shifts the later ones to other slots, where the
    // source comparison below catches the mismatch.
    if (m_world.size() < m_Splines.size()) m_world.resize(m_Splines.size());
    WorldCopy& copy = m_world[static_cast<size_t>(splineIndex)];
    const glm::mat4 matrix = LocalToWorldMatrix();
    // Callers can edit splines through the references handed out, with no notice given here, so
    // the source is compared by value on each call. On a hit the copy also keeps its own length
    // table, which saves measuring it again.
    if (!copy.valid || copy.matrix != matrix || !(copy.source == local)) {
        copy.valid = true;
        copy.matrix = matrix;
        copy.source = local;
        copy.world = local.Transformed(matrix);
    }
    // The reference is into the cache and lasts until a later call grows the list; a refresh
    // changes the spline behind it.
    return copy.world;
}

glm::vec3 SplineContainer::EvaluatePosition(int splineIndex, float t) const { return World(splineIndex).EvaluatePosition(t); }

glm::vec3 SplineContainer::EvaluateTangent(int splineIndex, float t) const { return World(splineIndex).EvaluateTangent(t); }

float SplineContainer::CalculateLength(int splineIndex) const { return World(splineIndex).GetLength(); }

float SplineContainer::CalculateLength() const {
    float total = 0.0f;
    for (int i = 0; i < static_cast<int>(m_Splines.size()); ++i) total += CalculateLength(i);
    return total;
}

SplineNearest SplineContainer::GetNearestPoint(const glm::vec3& world, int* splineIndex) const {
    SplineNearest best;
    bool found = false;
    for (int i = 0; i < static_cast<int>(m_Splines.size()); ++i) {
        // A spline without knots would make the spline's own search throw, so it is passed over.
        if (m_Splines[static_cast<size_t>(i)].Count() == 0) continue;
        SplineNearest n = World(i).GetNearestPoint(world);
        if (!found || n.distance < best.distance) {
            // The t that is kept is relative to this one spline, so a caller with several splines
            // needs splineIndex to make use of it.
            best = n;
            found = true;
            if (splineIndex) *splineIndex = i;
        }
    }
    // In this case *splineIndex has not been written.
    if (!found) throw ArgumentOutOfRangeException("The container's splines have no knots.");
    return best;
}

void SplineContainer::VisitFields(FieldVisitor& v) {
    v.Visit("m_Splines", ValueOf(m_Splines));
}

}  // namespace Platform
