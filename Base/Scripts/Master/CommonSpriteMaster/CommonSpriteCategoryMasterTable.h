#pragma once
#include <vector>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMaster.h"

namespace MyProject {

// The nine picture categories, built in code once.
class CommonSpriteCategoryMasterTable final {
public:
    CommonSpriteCategoryMasterTable() = delete;
    // In id order, 1 to 9.
    static const std::vector<CommonSpriteCategoryMaster>& All();
    // nullptr for any other id (-1: a picture outside every category).
    static const CommonSpriteCategoryMaster* FindBy(int commonSpriteCategoryId);
};

}  // namespace MyProject
