/*
 * Holds one bool and its listeners, both created on first use: Set and OnChange call Initialize
 * themselves, so either may come first.
 */
#include "Base/Scripts/UI/DevelopmentDisplay/DevelopmentToggle.h"

namespace MyProject {

void DevelopmentToggle::Initialize() {
    if (m_isInitialize) return;
    m_isInitialize = true;
    m_onChange = std::make_unique<Sorvel::DisposableAction<>>();
    const bool earlier = m_value && m_value->Value();
    m_value = std::make_unique<Sorvel::SelectableBool>(earlier);
    m_value->OnChange() = [this] { m_onChange->Invoke(); };
}

void DevelopmentToggle::Set(bool value) {
    Initialize();
    m_value->SetValueIfNotEqual(value);
}

void DevelopmentToggle::OnChange(Platform::Component* component, std::function<void()> onChange) {
    Initialize();
    m_onChange->Add(component, std::move(onChange));
}

void DevelopmentToggle::Reset() {
    // Clearing the flag lets the next Initialize build a new value and list; listeners registered
    // earlier are dropped.
    m_isInitialize = false;
    m_value.reset();
    m_onChange.reset();
}

}  // namespace MyProject
