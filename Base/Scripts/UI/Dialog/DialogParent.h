#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"

namespace MyProject {

// Marks the node of a screen under which its dialogs are created.
class DialogParent final : public Sorvel::CacheableBehaviour {};

}  // namespace MyProject
