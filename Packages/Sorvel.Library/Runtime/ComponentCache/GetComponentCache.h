#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"

namespace Sorvel {

// Remembers the first T on a node once a lookup finds one; until then every Get searches again.
// A filled cache is not checked again: a component destroyed after it was cached is still returned,
// as a reference that reads empty (IsDestroyed() tells). T may be an interface.
template <class T>
class GetComponentCache final {
public:
    const Platform::Ref<T>& Get(Platform::Node* node) {
        if (m_isCached) return m_cache;
        if (!node) throw Platform::NullReferenceException();
        m_cache = node->GetComponent<T>();
        m_isCached = m_cache.Raw() != nullptr;
        return m_cache;
    }
    // Works on the owner's node.
    const Platform::Ref<T>& Get(const Platform::Component* component) {
        if (!component) throw Platform::NullReferenceException();
        return Get(component->GetNode());
    }

private:
    Platform::Ref<T> m_cache;
    bool m_isCached = false;
};

}  // namespace Sorvel
