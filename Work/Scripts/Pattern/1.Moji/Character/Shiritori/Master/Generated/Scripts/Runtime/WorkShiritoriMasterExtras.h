#pragma once
#include <string>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Work/Scripts/Pattern/1.Moji/Character/Shiritori/Master/Generated/Scripts/Runtime/WorkShiritoriMaster.h"

namespace MyProject {

inline void WorkShiritoriMaster::Import() {
    a1 = {c, d, e};
    b1 = {g, h};
    // The hidden picture is one of the three: any other number names no picture to drop.
    if (f < 1 || f > 3)
        throw MasterDataException("WorkShiritoriMaster task " + std::to_string(a) + ": EmptyNumber " + std::to_string(f) + " is not 1, 2 or 3");
    c1 = f - 1;
    d1 = a1[static_cast<size_t>(c1)];
}

}  // namespace MyProject
