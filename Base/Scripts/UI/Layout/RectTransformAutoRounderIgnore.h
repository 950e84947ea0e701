#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// Keeps a rect out of the editor's position rounding; nothing at run time.
class RectTransformAutoRounderIgnore final : public Platform::Component {
};

}  // namespace MyProject
