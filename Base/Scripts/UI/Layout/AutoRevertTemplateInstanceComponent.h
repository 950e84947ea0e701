#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// Marks a template instance the editor keeps in step with its template; nothing at run time.
class AutoRevertTemplateInstanceComponent final : public Platform::Component {
};

}  // namespace MyProject
