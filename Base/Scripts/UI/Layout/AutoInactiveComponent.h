#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// Deactivates its own node once, when created (a node shown only while editing).
class AutoInactiveComponent final : public Platform::Component {
public:
    bool IsExecuted() const { return m_isExecuted; }

protected:
    void Awake() override;

private:
    bool m_isExecuted = false;

public:
    PLATFORM_FIELDS(AutoInactiveComponent, m_isExecuted)
};

}  // namespace MyProject
