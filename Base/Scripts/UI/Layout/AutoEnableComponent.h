#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// Enables one component once, when created (a component kept off in the template).
class AutoEnableComponent final : public Platform::Component {
public:
    bool IsExecuted() const { return m_isExecuted; }

protected:
    void Awake() override;

private:
    Platform::Ref<Platform::Component> m_component;
    bool m_isExecuted = false;

public:
    PLATFORM_FIELDS(AutoEnableComponent, m_component, m_isExecuted)
};

}  // namespace MyProject
