#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// Makes a node unpickable in the editor; nothing at run time.
class SceneVisibilityManagerDisablePickingComponent final : public Platform::Component {
private:
    bool m_includeDescendants = true;

public:
    PLATFORM_FIELDS(SceneVisibilityManagerDisablePickingComponent, m_includeDescendants)
};

}  // namespace MyProject
