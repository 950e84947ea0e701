#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"

namespace Sorvel {

// Remembers the first T on a node or its descendants (the node first, then depth first) once a
// lookup finds one. includeInactive matters only on calls that search. T may be an interface.
template <class T>
class GetComponentInChildrenCache final {
public:
    const Platform::Ref<T>& Get(Platform::Node* node, bool includeInactive = true) {
        if (m_isCached) return m_cache;
        if (!node) throw Platform::NullReferenceException();
        m_cache = node->GetComponentInChildren<T>(includeInactive);
        m_isCached = m_cache.Raw() != nullptr;
        return m_cache;
    }
    const Platform::Ref<T>& Get(const Platform::Component* component, bool includeInactive = true) {
        if (!component) throw Platform::NullReferenceException();
        return Get(component->GetNode(), includeInactive);
    }

private:
    Platform::Ref<T> m_cache;
    bool m_isCached = false;
};

}  // namespace Sorvel
