#pragma once
#include <memory>
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"

namespace Platform {
class Component;
class Node;
}  // namespace Platform

// Ties a disposable to a node's lifetime: destroying the node disposes it. A tie is never undone,
// so a value disposed earlier is disposed again when the node goes.
namespace Sorvel::IDisposableAddToExtensionMethods {

namespace detail {
// Throws NullReferenceException for a missing or destroyed owner, ArgumentNullException for no value.
void Tie(std::shared_ptr<IDisposable> value, Platform::Node* owner);
void Tie(std::shared_ptr<IDisposable> value, Platform::Component* owner);
}  // namespace detail

// Returns the value itself, so a subscription can be made and tied in one statement.
template <class D>
std::shared_ptr<D> AddTo(std::shared_ptr<D> value, Platform::Node* owner) {
    detail::Tie(value, owner);
    return value;
}
template <class D>
std::shared_ptr<D> AddTo(std::shared_ptr<D> value, Platform::Component* owner) {
    detail::Tie(value, owner);
    return value;
}

}  // namespace Sorvel::IDisposableAddToExtensionMethods
