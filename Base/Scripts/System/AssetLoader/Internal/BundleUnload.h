#pragma once
#include <memory>
#include "Platform/Core/Object.h"

namespace MyProject::detail {

// The unload action of bundle entries: a live bundle goes together with every object loaded from it.
void UnloadBundle(const std::shared_ptr<Platform::Object>& object);

}  // namespace MyProject::detail
