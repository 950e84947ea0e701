#pragma once
#include "Base/Scripts/Master/SeMaster/SeMaster.h"
#include "Base/Scripts/Master/SeMaster/SeType.h"

namespace MyProject {

// The sound-effect rows, fixed in code and built on first use.
class SeMasterTable final {
public:
    SeMasterTable() = delete;
    // nullptr for a type without a row (NONE).
    static const SeMaster* FindBySeType(SeType seType);
};

}  // namespace MyProject
