/*
 * Turns a pointer position into hits on the graphics of the canvas found on the same node. Raycast
 * asks the canvas system for candidates, filters them by cheap tests first, orders the survivors
 * front to back and then works out a distance and world point for each. The split that runs
 * through the code is whether the canvas has an event camera: with one, hits come from a ray
 * against the graphic's plane; without one, they stay in screen space and the priority methods
 * rank them.
 */
#include "Platform/UI/GraphicRaycaster.h"

#include <algorithm>
#include <climits>
#include <glm/geometric.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasSystem.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransformUtility.h"

namespace Platform {

namespace {
struct Registration {
    Registration() { TypeRegistry::Register<GraphicRaycaster>("GraphicRaycaster", {"BaseRaycaster"}); }
} s_registration;
}  // namespace

// Looks the canvas up afresh on each call, so enabling or disabling a Canvas takes effect at once.
// Callers must handle null.
Canvas* GraphicRaycaster::canvas() const {
    Node* node = GetNode();
    if (!node) return nullptr;
    for (auto* c : node->GetComponents<Canvas>())
        if (c->IsActiveAndEnabled()) return c;
    return nullptr;
}

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c ? c->EventCamera() : nullptr;
}

// INT_MIN for a canvas with a camera ranks it below any overlay canvas with a higher sorting
// order.
int GraphicRaycaster::sortOrderPriority() const {
    Canvas* c = canvas();
    if (c && !c->EventCamera()) return c->sortingCanvas()->sortingOrder();
    return INT_MIN;
}

// For an overlay the priority is the root's index in the system's list: the third root gives 2. A
// root that isn't listed gives 0.
int GraphicRaycaster::renderOrderPriority() const {
    Canvas* c = canvas();
    if (c && !c->EventCamera()) {
        // Overlay roots draw in the order the canvas system lists them.
        const Canvas* root = c->rootCanvas();
        if (auto* system = CanvasSystem::Get()) {
            const auto& all = system->Canvases();
            auto it = std::find(all.begin(), all.end(), root);
            if (it != all.end()) return static_cast<int>(it - all.begin());
        }
        return 0;
    }
    return INT_MIN;
}

// A nested canvas hands over to its root's caster, so that hits from both share one root and can
// be compared by depth.
const IRaycaster* GraphicRaycaster::rootRaycaster() const {
    Canvas* c = canvas();
    if (!c) return this;
    Canvas* root = c->rootCanvas();
    if (root && root != c)
        if (auto* r = root->GetNode()->GetComponent<GraphicRaycaster>(); r && r->IsActiveAndEnabled()) return r;
    return this;
}

// Appends to results without clearing them, since other casters may already have added hits.
void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* c = canvas();
    CanvasSystem* system = CanvasSystem::Get();
    if (!c || !system) return;
    const glm::vec2 sp = eventData.position;
    Camera* camera = c->EventCamera();
    if (camera) {
        Rect px = camera->pixelRect();
        if (!px.Contains(sp)) return;
    }
    std::vector<CanvasSystem::RaycastEntry> entries;
    system->GraphicsForRaycast(c, entries);

    struct Hit {
        Graphic* graphic;
        const Canvas* sorting;
        // Position in the list from GraphicsForRaycast, so no two hits of one call share a depth.
        int depth;
    };
    std::vector<Hit> hits;
    for (size_t i = 0; i < entries.size(); ++i) {
        Graphic* g = entries[i].graphic;
        if (!g->raycastTarget() || !g->IsActiveAndEnabled()) continue;
        RectTransform* rt = g->rectTransform();
        if (!rt) continue;
        if (!RectTransformUtility::RectangleContainsScreenPoint(rt, sp, camera, g->raycastPadding())) continue;
        if (!g->Raycast(sp, camera)) continue;
        hits.push_back({g, entries[i].sortingCanvas, static_cast<int>(i)});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.depth > b.depth; });

    const Ray ray = RectTransformUtility::ScreenPointToRay(camera, sp);
    for (const Hit& h : hits) {
        Node* node = h.graphic->GetNode();
        float distance = 0;
        glm::vec3 world(sp, 0.0f);
        if (camera) {
            const glm::vec3 forward = node->Forward();
            // Drops graphics turned away from the camera and those seen exactly edge-on, where the
            // dot product is 0.
            if (m_ignoreReversedGraphics && glm::dot(camera->transform()->Forward(), forward) <= 0) continue;
            const float denom = glm::dot(forward, ray.direction);
            // A ray parallel to the graphic's plane never meets it, and the division below would
            // blow up.
            if (std::abs(denom) < 1e-8f) continue;
            // Ray and plane intersection: a plane 10 units straight ahead of the origin gives 10 /
            // 1 = 10. A negative result lies behind the origin.
            distance = glm::dot(forward, node->Position() - ray.origin) / denom;
            if (distance < 0) continue;
            world = ray.GetPoint(distance);
        } else {
            world = RectTransformUtility::CanvasToWorldPoint(nullptr, sp);
            world.z = node->Position().z;
        }
        RaycastResult r;
        r.node.Reset(node);
        r.module = this;
        r.distance = distance;
        r.screenPosition = sp;
        // Counts hits already in the shared list, so the numbering continues across casters and
        // skipped graphics leave no gaps.
        r.index = static_cast<float>(results.size());
        r.depth = h.depth;
        r.sortingLayer = h.sorting->sortingLayerID();
        r.sortingOrder = h.sorting->sortingOrder();
        r.worldPosition = world;
        r.worldNormal = -node->Forward();
        results.push_back(r);
    }
}

void GraphicRaycaster::VisitFields(FieldVisitor& v) { v.Visit("m_ignoreReversedGraphics", ValueOf(m_ignoreReversedGraphics)); }

}  // namespace Platform
