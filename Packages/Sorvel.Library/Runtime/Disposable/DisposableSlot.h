#pragma once
#include <functional>
#include <memory>
#include <utility>
#include "Packages/Sorvel.Library/Runtime/Disposable/CombinedCallback.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/Disposable.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposableAddToExtensionMethods.h"

namespace Platform {
class Component;
class Node;
}  // namespace Platform

namespace Sorvel::detail {

// The three ways of joining a callback slot, shared by the action and function slots.
template <class R, class... Args>
class ISlot {
public:
    using Callback = std::function<R(Args...)>;
    virtual ~ISlot() = default;
    // The callback stays until the returned handle is disposed.
    virtual std::shared_ptr<IDisposable> Add(Callback callback) = 0;
    // The callback stays until the owner's node is destroyed.
    virtual void Add(Platform::Node* owner, Callback callback) = 0;
    virtual void Add(Platform::Component* owner, Callback callback) = 0;
};

// A combinable callback slot. Handles refer to the slot weakly, so a handle that outlives its
// slot disposes to nothing.
template <class Interface, class R, class... Args>
class Slot : public Interface {
public:
    using Callback = std::function<R(Args...)>;

    Slot() : m_value(std::make_shared<CombinedCallback<R(Args...)>>()) {}
    explicit Slot(Callback callback) : Slot() { m_value->Append(std::move(callback)); }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    std::shared_ptr<IDisposable> Add(Callback callback) override {
        CallbackKey key = m_value->Append(std::move(callback));
        std::weak_ptr<CombinedCallback<R(Args...)>> weak = m_value;
        return Disposable::Create([weak, key] {
            if (auto value = weak.lock()) value->RemoveLast(key);
        });
    }
    void Add(Platform::Node* owner, Callback callback) override {
        IDisposableAddToExtensionMethods::AddTo(Add(std::move(callback)), owner);
    }
    void Add(Platform::Component* owner, Callback callback) override {
        IDisposableAddToExtensionMethods::AddTo(Add(std::move(callback)), owner);
    }

    // Calls the callbacks in the order they were added; the function slots return the last
    // result, or the default value when the slot is empty.
    R Invoke(Args... args) const { return m_value->Invoke(std::forward<Args>(args)...); }

    size_t Count() const { return m_value->Count(); }

private:
    std::shared_ptr<CombinedCallback<R(Args...)>> m_value;
};

}  // namespace Sorvel::detail
