#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"

namespace MyProject::NumberSelectOrderFew1 {

// A slot of the row: a drop target finds its slot through it.
class NumberPanel final : public Sorvel::CacheableBehaviour {};

}  // namespace MyProject::NumberSelectOrderFew1
