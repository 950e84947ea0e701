#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"

namespace MyProject {

// Marks the area into which draggable pieces are put; the drag helpers look for it under a drop.
class Tray final : public Sorvel::CacheableBehaviour {};

}  // namespace MyProject
