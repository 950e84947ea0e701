#pragma once
#include <functional>
#include <memory>
#include "Packages/Sorvel.Library/Runtime/Disposable/DisposableAction.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/SelectableBool.h"

namespace Platform {
class Component;
}

namespace MyProject {

// One app-wide switch for development tools: off until a tool turns it on, with listeners that
// live as long as the component that registered them.
class DevelopmentToggle final {
public:
    bool Value() const { return m_value && m_value->Value(); }
    void Initialize();
    // Stores only a change, and only a change reaches the listeners.
    void Set(bool value);
    void OnChange(Platform::Component* component, std::function<void()> onChange);
    // Test support: back to the state before Initialize.
    void Reset();

private:
    bool m_isInitialize = false;
    std::unique_ptr<Sorvel::SelectableBool> m_value;
    std::unique_ptr<Sorvel::DisposableAction<>> m_onChange;
};

}  // namespace MyProject
