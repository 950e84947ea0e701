#pragma once
#include <cstddef>
#include <type_traits>
#include "Platform/Core/Component.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/CancellationToken.h"

namespace Sorvel {

// The owner a wait is bound to: a node, or a component standing for its node. Taken from a raw
// pointer or from a weak handle (which tells a destroyed owner reliably). Making one never throws;
// the Require members do, for an owner that is gone.
class TaskOwner {
public:
    TaskOwner(std::nullptr_t) {}
    TaskOwner(Platform::Node* node) : m_node(Platform::IsNull(node) ? nullptr : node) {}
    TaskOwner(const Platform::Component* component) {
        if (!Platform::IsNull(component) && !Platform::IsNull(component->GetNode())) m_node = component->GetNode();
    }
    template <class T>
    TaskOwner(const Platform::Ref<T>& ref) {
        if constexpr (std::is_base_of_v<Platform::Node, T>) {
            *this = TaskOwner(static_cast<Platform::Node*>(ref.Get()));
        } else if constexpr (std::is_base_of_v<Platform::Component, T>) {
            *this = TaskOwner(static_cast<const Platform::Component*>(ref.Get()));
        } else {
            *this = TaskOwner(dynamic_cast<const Platform::Component*>(ref.Get()));
        }
    }

    bool IsGone() const { return m_node == nullptr; }
    // The owner's node; OperationCanceledException when the owner is gone.
    Platform::Node* RequireNode() const;
    // The node's destroy token; OperationCanceledException when the owner is gone.
    Platform::CancellationToken RequireDestroyToken() const;

private:
    Platform::Node* m_node = nullptr;
};

}  // namespace Sorvel
