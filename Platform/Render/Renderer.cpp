/*
 * Keeps a drawing component listed with the render system while it is enabled, and builds the draw
 * item that derived renderers start from. BaseItem turns the sorting settings, the camera distance
 * and any enabled sorting groups above the node into the keys that order the item. Registration
 * runs from OnEnable to OnDisable, with the destructor as a fallback.
 */
#include "Platform/Render/Renderer.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/RenderSystem.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/Render/SortingLayer.h"
#include "Platform/Render/SpriteMask.h"

namespace Platform {

namespace {
uint64_t g_nextCreationIndex = 1;
}  // namespace

uint64_t Renderer::NextCreationIndex() { return g_nextCreationIndex++; }

Renderer::Renderer() : m_creationIndex(NextCreationIndex()) {}

Renderer::~Renderer() {
    // A renderer destroyed without OnDisable (engine teardown order) must not stay listed.
    if (m_registrySlot >= 0)
        if (Engine* engine = Engine::CurrentOrNull())
            if (auto* system = engine->FindSystem<RenderSystem>()) system->Unregister(this);
}

int Renderer::sortingLayerID() const { return SortingLayer::NameToID(m_sortingLayerName); }

void Renderer::SetSortingLayerID(int id) {
    std::string name = SortingLayer::IDToName(id);
    m_sortingLayerName = name.empty() ? "Default" : std::move(name);
}

// Goes from name to id and back, so the result is the layer the table resolves to, which can
// differ from the stored string.
std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID()); }

void Renderer::SetMaterial(std::shared_ptr<Material> material) { m_material.Set({}, std::move(material)); }

SortingGroup* Renderer::sortingGroup() const {
    // With no group enabled anywhere, the walk up the parents is skipped. Disabled groups on the
    // way are passed over.
    if (!SortingGroup::AnyEnabled()) return nullptr;
    for (Node* n = transform(); n; n = n->Parent())
        if (auto* g = n->GetComponent<SortingGroup>(); g && g->IsActiveAndEnabled()) return g;
    return nullptr;
}

void Renderer::OnEnable() { Engine::Current().GetSystem<RenderSystem>().Register(this); }

void Renderer::OnDisable() {
    // During teardown the engine or its render system may already be gone, and then there is no
    // list to leave.
    if (Engine* engine = Engine::CurrentOrNull())
        if (auto* system = engine->FindSystem<RenderSystem>()) system->Unregister(this);
}

void Renderer::VisitFields(FieldVisitor& v) {
    // Only settings are visited; the creation index and registry slot belong to the live object.
    v.Visit("m_sortingLayerName", ValueOf(m_sortingLayerName));
    v.Visit("m_sortingOrder", ValueOf(m_sortingOrder));
    v.Visit("m_material", ValueOf(m_material));
    v.Visit("m_maskInteraction", ValueOf(m_maskInteraction));
}

DrawItem Renderer::BaseItem(const Camera& camera) const {
    Node* eye = camera.transform();
    const glm::vec3 eyePosition = eye->Position();
    const glm::vec3 forward = eye->Forward();
    // Depth along the view direction, not straight-line distance: from an eye at z -10 looking
    // along +z, a node at (3, 0, 5) gives 15. It is negative behind the eye.
    auto distanceOf = [&](Node* n) { return glm::dot(n->Position() - eyePosition, forward); };
    SortKey key{SortingLayer::GetLayerValueFromName(m_sortingLayerName), m_sortingOrder, distanceOf(transform()), m_creationIndex};

    DrawItem item;
    // The item only points into this buffer, and the next call on this renderer rewrites it.
    m_innerKeys.clear();
    if (SortingGroup::AnyEnabled()) {
        // Nearest group first; the outermost one becomes the item's key.
        for (Node* n = transform(); n; n = n->Parent())
            if (auto* g = n->GetComponent<SortingGroup>(); g && g->IsActiveAndEnabled())
                m_innerKeys.push_back({SortingLayer::GetLayerValueFromName(g->sortingLayerName()), g->sortingOrder(), distanceOf(n),
                                       g->CreationIndex()});
        if (!m_innerKeys.empty()) {
            // For groups A inside B inside C, the walk collected A, B, C. C becomes the item's
            // key, the rest is reversed to B, A, and the renderer's own key goes last, giving B,
            // A, renderer from outside in.
            SortKey outer = m_innerKeys.back();
            m_innerKeys.pop_back();
            std::reverse(m_innerKeys.begin(), m_innerKeys.end());
            m_innerKeys.push_back(key);
            key = outer;
            // The pointer is taken after the last push_back, which could have moved the storage.
            item.innerKeys = m_innerKeys.data();
            item.innerKeyCount = static_cast<uint32_t>(m_innerKeys.size());
        }
    }
    item.sortingLayerValue = key.layerValue;
    item.sortingOrder = key.order;
    item.distance = key.distance;
    item.sequence = key.sequence;
    item.material = m_material.Get();
    item.stencil = SpriteMask::StencilFor(m_maskInteraction);
    item.owner = this;
    return item;
}

}  // namespace Platform
