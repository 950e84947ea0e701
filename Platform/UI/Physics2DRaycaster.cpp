/*
 * Turns a pointer position into hits on 2D colliders. The screen point becomes a camera ray, the
 * ray is cut with the z = 0 plane, and the colliders overlapping that point are appended to the
 * results with their depth and sorting data.
 */
#include "Platform/UI/Physics2DRaycaster.h"

#include <cmath>
#include <glm/geometric.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Physics/Physics2D.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Renderer.h"

namespace Platform {

namespace {
struct Registration {
    Registration() { TypeRegistry::Register<Physics2DRaycaster>("Physics2DRaycaster", {"BaseRaycaster"}); }
} s_registration;
}  // namespace

// A disabled camera on the node counts as none, and the main camera takes over.
Camera* Physics2DRaycaster::eventCamera() const {
    Node* node = GetNode();
    Camera* camera = node ? node->GetComponent<Camera>() : nullptr;
    return camera && camera->IsActiveAndEnabled() ? camera : Camera::main();
}

void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Camera* camera = eventCamera();
    if (!camera) return;
    const glm::vec2 sp = eventData.position;
    if (!camera->pixelRect().Contains(sp)) return;
    // 2D worlds lie in the z = 0 plane.
    Ray ray = camera->ScreenPointToRay(glm::vec3(sp, 0.0f));
    // A ray parallel to the plane never meets it, and the division below would blow up.
    if (std::abs(ray.direction.z) < 1e-8f) return;
    // Solves origin.z + t * direction.z = 0: from z = -10 with direction z = 1, t is 10. A
    // negative t puts the plane behind the ray's origin.
    const float t = -ray.origin.z / ray.direction.z;
    if (t < 0) return;
    const glm::vec3 world = ray.GetPoint(t);
    // A layer must be in both masks, so colliders on layers the camera does not draw are not hit.
    const uint32_t mask = static_cast<uint32_t>(m_eventMask) & camera->cullingMask();
    Node* eye = camera->transform();
    for (Collider2D* collider : Physics2D::OverlapPointAll(glm::vec2(world), mask)) {
        Node* node = collider->GetNode();
        if (!node || !node->ActiveInHierarchy()) continue;
        RaycastResult r;
        r.node.Reset(node);
        r.module = this;
        // Depth comes from the node's own position along the view direction, because t is the same
        // for all hits and could not order them.
        r.distance = glm::dot(node->Position() - eye->Position(), eye->Forward());
        r.worldPosition = glm::vec3(world.x, world.y, node->Position().z);
        r.worldNormal = glm::vec3(0, 0, -1);
        r.screenPosition = sp;
        // Counts on from hits already in the list, so the index follows insertion order.
        r.index = static_cast<float>(results.size());
        if (auto* renderer = node->GetComponent<Renderer>()) {
            r.sortingLayer = renderer->sortingLayerID();
            r.sortingOrder = renderer->sortingOrder();
        }
        results.push_back(r);
    }
}

void Physics2DRaycaster::VisitFields(FieldVisitor& v) { v.Visit("m_eventMask", ValueOf(m_eventMask)); }

}  // namespace Platform
