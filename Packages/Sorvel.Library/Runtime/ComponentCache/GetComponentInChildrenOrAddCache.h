#pragma once
#include <concepts>
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"

namespace Sorvel {

// The first T on the node or its descendants, or a new T added to the node itself (never to a
// child), remembered from the first Get on.
template <class T>
    requires std::derived_from<T, Platform::Component>
class GetComponentInChildrenOrAddCache final {
public:
    const Platform::Ref<T>& Get(Platform::Node* node, bool includeInactive = true) {
        if (m_isCached) return m_cache;
        if (!node) throw Platform::NullReferenceException();
        T* found = node->GetComponentInChildren<T>(includeInactive);
        if (Platform::IsNull(found)) found = node->AddComponent<T>();
        m_cache = found;
        m_isCached = static_cast<bool>(m_cache);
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
