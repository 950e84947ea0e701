#pragma once
#include "Base/Scripts/UI/Layout/CustomStandaloneInputModule.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// Tells a work whether the first touch is over an interface element (anything not on the default
// layer, such as the header) rather than over the work.
class WorkInputModule final : public Platform::Component {
public:
    bool IsPointerOverNode() const { return IsPointerOverNode(m_eventSystem.Get()); }
    // The same question of any input module; false for none.
    static bool IsPointerOverNode(const CustomStandaloneInputModule* eventSystem);

    Platform::Ref<CustomStandaloneInputModule> m_eventSystem;

private:
    PLATFORM_FIELDS(WorkInputModule, m_eventSystem)
};

}  // namespace MyProject
