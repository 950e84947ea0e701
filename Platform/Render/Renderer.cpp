#include "Platform/Render/Renderer.h"

#include <glm/geometric.hpp>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/RenderSystem.h"
#include "Platform/Render/SortingLayer.h"

namespace Platform {

namespace {
uint64_t g_nextCreationIndex = 1;
}  // namespace

Renderer::Renderer() : m_creationIndex(g_nextCreationIndex++) {}

Renderer::~Renderer() {
    // A renderer destroyed without OnDisable (engine teardown order) must not stay listed.
    if (m_registrySlot >= 0)
        if (Engine* engine = Engine::CurrentOrNull())
            if (auto* system = engine->FindSystem<RenderSystem>()) system->Unregister(this);
}

std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(m_sortingLayerID); }

void Renderer::SetSortingLayerName(std::string_view name) { m_sortingLayerID = SortingLayer::NameToID(name); }

void Renderer::OnEnable() { Engine::Current().GetSystem<RenderSystem>().Register(this); }

void Renderer::OnDisable() {
    if (Engine* engine = Engine::CurrentOrNull())
        if (auto* system = engine->FindSystem<RenderSystem>()) system->Unregister(this);
}

DrawItem Renderer::BaseItem(const Camera& camera) const {
    DrawItem item;
    item.sortingLayerValue = SortingLayer::GetLayerValueFromID(m_sortingLayerID);
    item.sortingOrder = m_sortingOrder;
    Node* eye = camera.transform();
    item.distance = glm::dot(transform()->Position() - eye->Position(), eye->Forward());
    item.sequence = m_creationIndex;
    item.material = m_material.get();
    item.owner = this;
    return item;
}

}  // namespace Platform
