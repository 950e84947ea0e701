/*
 * Chooses a sprite category from a fixed set of ids, then draws random sprites that belong to a
 * category and are also on a fixed list of sprite ids. The category found by the first method can
 * be passed to the second, which reads nothing but its id.
 */
#include "Work/Scripts/Common/Common/Misc/NumberSelectOrderUtils.h"
#include <algorithm>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteCategoryMasterManager.h"

namespace MyProject::NumberSelectOrder {

// Being listed here only makes a category eligible. It yields sprites only if some of its sprite
// ids are also in COMMON_SPRITE_IDS, so the two lists have to be changed together.
const std::vector<int> NumberSelectOrderUtils::COMMON_SPRITE_CATEGORY_IDS{1, 2, 3, 8};

// Shipped pictures stand in for ids the catalogue never had: 11 for 914, 156, 153 and 165 for
// 130_1 to 130_3, 155 for 258, all facing left as the row pictures do.
const std::vector<std::string> NumberSelectOrderUtils::COMMON_SPRITE_IDS{
    "3",   "4",   "5",   "6",   "7",   "8",   "11",  "15",  "16",  "17",  "21",  "23",  "24",  "25",  "26",  "27",
    "28",  "29",  "30",  "31",  "32",  "33",  "34",  "35",  "37",  "38",  "39",  "40",  "43",  "46",  "48",  "49",
    "50",  "52",  "53",  "54",  "57",  "60",  "61",  "62",  "64",  "65",  "66",  "67",  "69",  "70",  "71",  "130",
    "156", "153", "165", "134", "135", "136", "137", "138", "140", "146", "152", "244", "155",
};

namespace {
// Both arguments must have exactly the same T. Sprite ids are compared as whole strings, so "13"
// does not match "130".
template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

const CommonSpriteCategoryMaster* NumberSelectOrderUtils::GetCommonSpriteCategoryMaster() {
    return UsedCommonSpriteCategoryMasterManager::Find(
        [](const CommonSpriteCategoryMaster& category) { return Contains(COMMON_SPRITE_CATEGORY_IDS, category.CommonSpriteCategoryId()); });
}

// Returns at most count sprites, and fewer when the category has fewer allowed ones, so callers
// should go by the size of the result.
std::vector<const CommonSpriteMaster*> NumberSelectOrderUtils::GetCommonSpriteMasters(const CommonSpriteCategoryMaster& category, int count) {
    std::vector<const CommonSpriteMaster*> allowed;
    for (const CommonSpriteMaster* sprite : CommonSpriteMasterTable::DistinctAll())
        if (sprite->SpriteCategoryId() == category.CommonSpriteCategoryId() && Contains(COMMON_SPRITE_IDS, sprite->CommonSpriteId()))
            allowed.push_back(sprite);
    // Shuffled before the cut. The other way round, the same first sprites of the table would come
    // back each time, only in a different order.
    Sorvel::EnumerableExtensionMethods::Shuffle(allowed);
    // With 10 allowed sprites, a count of 4 keeps 4, 0 keeps none, and 12 or a negative count
    // keeps all 10.
    if (count >= 0 && static_cast<size_t>(count) < allowed.size()) allowed.resize(static_cast<size_t>(count));
    return allowed;
}

}  // namespace MyProject::NumberSelectOrder
