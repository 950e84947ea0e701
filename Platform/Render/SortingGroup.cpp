/*
 * Keeps a process-wide count of enabled groups, and translates the group's layer between its
 * stored name and the id in SortingLayer's table. The name is the stored form, so the id is looked
 * up afresh on each call.
 */
#include "Platform/Render/SortingGroup.h"

#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/SortingLayer.h"

namespace Platform {

PLATFORM_REGISTER_COMPONENT(SortingGroup, SortingGroup);

namespace {
int g_enabledGroups = 0;
}  // namespace

SortingGroup::SortingGroup() : m_creationIndex(Renderer::NextCreationIndex()) {}

SortingGroup::~SortingGroup() {
    if (m_counted) --g_enabledGroups;
}

int SortingGroup::sortingLayerID() const { return SortingLayer::NameToID(m_sortingLayerName); }

void SortingGroup::SetSortingLayerID(int id) { m_sortingLayerName = SortingLayer::IDToName(id); }

bool SortingGroup::AnyEnabled() { return g_enabledGroups > 0; }

void SortingGroup::OnEnable() {
    // m_counted makes repeated enables count once and lets the destructor give back the count of a
    // group destroyed while still enabled.
    if (!m_counted) ++g_enabledGroups;
    m_counted = true;
}

void SortingGroup::OnDisable() {
    if (m_counted) --g_enabledGroups;
    m_counted = false;
}

void SortingGroup::VisitFields(FieldVisitor& v) {
    v.Visit("m_sortingLayerName", ValueOf(m_sortingLayerName));
    v.Visit("m_sortingOrder", ValueOf(m_sortingOrder));
}

}  // namespace Platform
