/*
 * Supplies two ready-made disposables: one shared object that does nothing, and a wrapper that
 * runs a given action until it has succeeded once.
 */
#include "Packages/Sorvel.Library/Runtime/Disposable/Disposable.h"

#include <utility>
#include "Platform/Core/Exceptions.h"

namespace Sorvel {

namespace {

class EmptyDisposable final : public IDisposable {
public:
    void Dispose() override {}
};

class AnonymousDisposable final : public IDisposable {
public:
    explicit AnonymousDisposable(std::function<void()> dispose) : m_dispose(std::move(dispose)) {}

    void Dispose() override {
        if (m_isDisposed) return;
        m_dispose();
        // Marked only after the action, so a failed action can be retried.
        m_isDisposed = true;
    }

private:
    // Kept after it has run, so whatever the action captured lives as long as the handle.
    std::function<void()> m_dispose;
    bool m_isDisposed = false;
};

}  // namespace

const std::shared_ptr<IDisposable>& Disposable::Empty() {
    static const std::shared_ptr<IDisposable> singleton = std::make_shared<EmptyDisposable>();
    return singleton;
}

std::shared_ptr<IDisposable> Disposable::Create(std::function<void()> disposeAction) {
    // Refused here, since calling an empty function would otherwise fail only at Dispose.
    if (!disposeAction) throw Platform::ArgumentNullException("disposeAction");
    return std::make_shared<AnonymousDisposable>(std::move(disposeAction));
}

}  // namespace Sorvel
