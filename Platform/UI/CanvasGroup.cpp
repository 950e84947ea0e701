#include "Platform/UI/CanvasGroup.h"

#include <algorithm>
#include "Platform/Core/Node.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/TypeRegistry.h"

namespace Platform {

PLATFORM_REGISTER_COMPONENT(CanvasGroup, CanvasGroup);

void CanvasGroup::SetAlpha(float value) { m_alpha = std::clamp(value, 0.0f, 1.0f); }

bool CanvasGroup::IsRaycastLocationValid(glm::vec2, const Camera*) { return m_blocksRaycasts; }

float CanvasGroup::InheritedAlpha(const Node* node) {
    float alpha = 1.0f;
    for (const Node* n = node; n; n = n->Parent()) {
        bool stop = false;
        for (auto* g : n->GetComponents<CanvasGroup>()) {
            if (!g->IsActiveAndEnabled()) continue;
            alpha *= g->m_alpha;
            stop = stop || g->m_ignoreParentGroups;
        }
        if (stop) break;
    }
    return alpha;
}

bool CanvasGroup::GroupsAllowInteraction(const Node* node) {
    for (const Node* n = node; n; n = n->Parent()) {
        bool stop = false;
        for (auto* g : n->GetComponents<CanvasGroup>()) {
            if (!g->IsActiveAndEnabled()) continue;
            if (!g->m_interactable) return false;
            stop = stop || g->m_ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

void CanvasGroup::VisitFields(FieldVisitor& v) {
    v.Visit("m_alpha", ValueOf(m_alpha));
    v.Visit("m_interactable", ValueOf(m_interactable));
    v.Visit("m_blocksRaycasts", ValueOf(m_blocksRaycasts));
    v.Visit("m_ignoreParentGroups", ValueOf(m_ignoreParentGroups));
}

}  // namespace Platform
