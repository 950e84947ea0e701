#pragma once
#include <string>
#include <vector>

namespace MyProject {
class CommonSpriteCategoryMaster;
class CommonSpriteMaster;
}  // namespace MyProject

namespace MyProject::NumberSelectOrder {

// The pictures that "which one is second from the left" questions put in a row.
class NumberSelectOrderUtils final {
public:
    NumberSelectOrderUtils() = delete;

    static const std::vector<int> COMMON_SPRITE_CATEGORY_IDS;
    static const std::vector<std::string> COMMON_SPRITE_IDS;

    // A category among the allowed ones other than the last drawn, remembered for the run; nullptr
    // when none is left.
    static const CommonSpriteCategoryMaster* GetCommonSpriteCategoryMaster();
    // count different allowed pictures of the category in random order, or all of them when fewer.
    static std::vector<const CommonSpriteMaster*> GetCommonSpriteMasters(const CommonSpriteCategoryMaster& category, int count);
};

}  // namespace MyProject::NumberSelectOrder
