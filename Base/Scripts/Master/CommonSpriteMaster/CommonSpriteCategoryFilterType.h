#pragma once
#include <string>

namespace MyProject {

class CommonSpriteCategoryMaster;

// The category filter of the parent-facing picture screens.
enum class CommonSpriteCategoryFilterType : int {
    ALL = 0,
    ANIMAL = 1,
    INSECT = 2,
    WATER_ANIMAL = 3,
    FOOD = 4,
    FRUIT_VEGETABLE = 5,
    PLANT = 6,
    VEHICLE = 7,
    OBJECT = 8,
};

// Labels and categories of a filter; a value outside 0..8 is an ArgumentOutOfRangeException naming "self".
namespace CommonSpriteCategoryFilterTypeExtensionMethods {
const std::string& GetNameForParent(CommonSpriteCategoryFilterType self);
const std::string& GetNameForParent2(CommonSpriteCategoryFilterType self);
// The filter's own number.
int GetCommonSpriteCategoryId(CommonSpriteCategoryFilterType self);
// The category row with that number; nullptr for ALL.
const CommonSpriteCategoryMaster* GetCommonSpriteCategoryMaster(CommonSpriteCategoryFilterType self);
// "すべて" for ALL, otherwise the names of the categories it shows ("くだもの・やさい").
std::string GetName(CommonSpriteCategoryFilterType self);
// The picture categories a filter shows: all nine for ALL; fruit and vegetables together; otherwise one.
bool Includes(CommonSpriteCategoryFilterType self, int spriteCategoryId);
}  // namespace CommonSpriteCategoryFilterTypeExtensionMethods

}  // namespace MyProject
