#pragma once
#include "Base/Scripts/Master/BgmMaster/BgmMaster.h"
#include "Base/Scripts/Master/BgmMaster/BgmType.h"

namespace MyProject {

// The music rows, fixed in code and built on first use.
class BgmMasterTable final {
public:
    BgmMasterTable() = delete;
    // nullptr for a type without a row (NONE).
    static const BgmMaster* FindByBgmType(BgmType bgmType);
};

}  // namespace MyProject
