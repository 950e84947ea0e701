#pragma once
#include <concepts>
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"

namespace Sorvel {

// The first T on the node, or a new T added to it, remembered from the first Get on.
template <class T>
    requires std::derived_from<T, Platform::Component>
class GetOrAddComponentCache final {
public:
    const Platform::Ref<T>& Get(Platform::Node* node) {
        if (m_isCached) return m_cache;
        if (!node) throw Platform::NullReferenceException();
        T* found = node->GetComponent<T>();
        if (Platform::IsNull(found)) found = node->AddComponent<T>();
        m_cache = found;
        m_isCached = static_cast<bool>(m_cache);
        return m_cache;
    }
    const Platform::Ref<T>& Get(const Platform::Component* component) {
        if (!component) throw Platform::NullReferenceException();
        return Get(component->GetNode());
    }

private:
    Platform::Ref<T> m_cache;
    bool m_isCached = false;
};

}  // namespace Sorvel
