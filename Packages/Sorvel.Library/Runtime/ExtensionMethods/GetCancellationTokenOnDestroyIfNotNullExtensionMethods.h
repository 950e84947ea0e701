#pragma once
#include <type_traits>
#include "Platform/Core/Component.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/CancellationToken.h"

// The token that fires when the owner's node is destroyed.
namespace Sorvel::GetCancellationTokenOnDestroyIfNotNullExtensionMethods {

// No owner gives the token that never fires; an owner already destroyed gives a fired one.
Platform::CancellationToken GetCancellationTokenOnDestroyIfNotNull(Platform::Node* self);
Platform::CancellationToken GetCancellationTokenOnDestroyIfNotNull(const Platform::Component* self);

template <class T>
Platform::CancellationToken GetCancellationTokenOnDestroyIfNotNull(const Platform::Ref<T>& self) {
    if (self.IsDestroyed()) return Platform::CancellationToken::Canceled();
    if constexpr (std::is_base_of_v<Platform::Node, T>) return GetCancellationTokenOnDestroyIfNotNull(self.Get());
    else if constexpr (std::is_base_of_v<Platform::Component, T>)
        return GetCancellationTokenOnDestroyIfNotNull(static_cast<const Platform::Component*>(self.Get()));
    else return GetCancellationTokenOnDestroyIfNotNull(dynamic_cast<const Platform::Component*>(self.Get()));
}

}  // namespace Sorvel::GetCancellationTokenOnDestroyIfNotNullExtensionMethods
