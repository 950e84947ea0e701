/*
 * Gets the destroy token of a node, directly or through a component; a null pointer yields the
 * None token.
 */
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/GetCancellationTokenOnDestroyIfNotNullExtensionMethods.h"

namespace Sorvel::GetCancellationTokenOnDestroyIfNotNullExtensionMethods {

Platform::CancellationToken GetCancellationTokenOnDestroyIfNotNull(Platform::Node* self) {
    if (!self) return Platform::CancellationToken::None();
    return self->DestroyToken();
}

Platform::CancellationToken GetCancellationTokenOnDestroyIfNotNull(const Platform::Component* self) {
    if (!self) return Platform::CancellationToken::None();
    // The pointer itself is non-null here, so a component or node that still counts as null gives
    // an already cancelled token.
    if (Platform::IsNull(self) || Platform::IsNull(self->GetNode())) return Platform::CancellationToken::Canceled();
    return self->GetNode()->DestroyToken();
}

}  // namespace Sorvel::GetCancellationTokenOnDestroyIfNotNullExtensionMethods
