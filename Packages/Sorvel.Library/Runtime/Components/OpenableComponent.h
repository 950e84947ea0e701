#pragma once
#include <cstdint>
#include <memory>
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Serialization/Fields.h"

namespace Sorvel {

// A panel that starts hidden and shows for as long as an Open handle lives.
class OpenableComponent final : public Platform::Component {
public:
    // The first call hides the node; later calls do nothing.
    void Initialize();
    // Shows the node; disposing the handle hides it again unless a newer Open came since.
    std::shared_ptr<IDisposable> Open();
    void Close();
    bool IsInitialized() const { return m_isInitialized; }

    void Awake() override { Initialize(); }

private:
    bool m_isInitialized = false;
    // Which Open is current, so an old handle cannot hide a panel opened again.
    uint64_t m_openCount = 0;
    PLATFORM_FIELDS(OpenableComponent, m_isInitialized)
};

}  // namespace Sorvel
