/*
 * Ties a disposable to a node by adding it to the callbacks of a DestroyEventListener on that
 * node, which is created when absent and reused otherwise.
 */
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposableAddToExtensionMethods.h"

#include <utility>
#include "Packages/Sorvel.Library/Runtime/Disposable/DestroyEventListener.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"

namespace Sorvel::IDisposableAddToExtensionMethods::detail {

void Tie(std::shared_ptr<IDisposable> value, Platform::Node* owner) {
    if (Platform::IsNull(owner)) throw Platform::NullReferenceException();
    // Refused now rather than failing later inside the node's destruction.
    if (!value) throw Platform::ArgumentNullException("value");
    auto* listener = owner->GetComponent<DestroyEventListener>();
    if (!listener) listener = owner->AddComponent<DestroyEventListener>();
    listener->Watch();
    // The lambda shares ownership, so the value lives until the node goes even if the caller drops
    // it.
    listener->OnDestroyed += [value = std::move(value)] { value->Dispose(); };
}

void Tie(std::shared_ptr<IDisposable> value, Platform::Component* owner) {
    if (Platform::IsNull(owner)) throw Platform::NullReferenceException();
    // The tie is to the component's node, so removing the component alone does not dispose the
    // value.
    Tie(std::move(value), owner->GetNode());
}

}  // namespace Sorvel::IDisposableAddToExtensionMethods::detail
