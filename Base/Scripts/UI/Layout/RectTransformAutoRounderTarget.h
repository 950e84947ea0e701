#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// Puts a rect under the editor's position rounding; nothing at run time.
class RectTransformAutoRounderTarget final : public Platform::Component {
};

}  // namespace MyProject
