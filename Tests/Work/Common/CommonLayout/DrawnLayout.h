#pragma once
#include <string>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterTable.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderUnique2.h"

namespace MyProject::CommonLayoutTest {

// The stored layout the run's deck handed out last (the one a work just placed its pieces by).
inline const CommonLayoutMaster* DrawnLayout() {
    const std::string& name = CommonLayoutLoaderStatic::Loader().LastUsedName();
    for (const CommonLayoutMaster& row : CommonLayoutMasterTable::All())
        if (row.FileName() == name) return &row;
    return nullptr;
}

}  // namespace MyProject::CommonLayoutTest
