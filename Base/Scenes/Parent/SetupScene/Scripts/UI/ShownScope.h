#pragma once
#include <memory>
#include <utility>
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"

namespace MyProject {

// Holds the handle of a panel's Open for one opening and hides the panel again when the opening ends,
// answered, failed or cancelled alike.
class ShownScope final {
public:
    explicit ShownScope(std::shared_ptr<Sorvel::IDisposable> handle) : m_handle(std::move(handle)) {}
    ~ShownScope() {
        if (m_handle) m_handle->Dispose();
    }
    ShownScope(const ShownScope&) = delete;
    ShownScope& operator=(const ShownScope&) = delete;

private:
    std::shared_ptr<Sorvel::IDisposable> m_handle;
};

}  // namespace MyProject
