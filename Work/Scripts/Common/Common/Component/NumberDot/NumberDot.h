#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"

namespace MyProject {

// One dot of a dot block; its template carries a SetColorComponent so the block can be recoloured.
class NumberDot final : public Sorvel::CacheableBehaviour {};

}  // namespace MyProject
