#pragma once
#include "Platform/Core/Component.h"

namespace MyProject {

// Marks the work-area node: the entrances move it and the common scenes receive it.
class WorkAreaComponent final : public Platform::Component {};

}  // namespace MyProject
