/*
 * Maps each filter of the picture screens to its labels and to the picture categories behind it.
 * Every function first turns the filter into a checked array index through Index, so a bad value
 * throws before any array is read. GetName and Includes both work from kCategories, which keeps
 * the label in line with what is shown.
 */
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryFilterType.h"

#include <array>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMasterTable.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::CommonSpriteCategoryFilterTypeExtensionMethods {

namespace {
size_t Index(CommonSpriteCategoryFilterType self) {
    const int v = static_cast<int>(self);
    // An enum can be cast from any int, so the range is tested here. The limit 8 goes with the
    // nine entries of each array below; a new filter changes all of them.
    if (v < 0 || v > 8) throw Platform::ArgumentOutOfRangeException("self");
    return static_cast<size_t>(v);
}
const std::array<std::string, 9> kParent{"すべて", "生き物", "虫", "水の生き物", "食べ物", "果物・野菜", "植物", "乗り物", "物"};
// Differs from kParent only in the first label, the one for ALL.
const std::array<std::string, 9> kParent2{"ランダム", "生き物", "虫", "水の生き物", "食べ物", "果物・野菜", "植物", "乗り物", "物"};
// The categories behind each filter: fruit (5) and vegetables (6) share one, so the rest shift by one.
const std::array<std::array<int, 2>, 9> kCategories{{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 6}, {7, 0}, {8, 0}, {9, 0}}};
}  // namespace

const std::string& GetNameForParent(CommonSpriteCategoryFilterType self) { return kParent[Index(self)]; }
const std::string& GetNameForParent2(CommonSpriteCategoryFilterType self) { return kParent2[Index(self)]; }

int GetCommonSpriteCategoryId(CommonSpriteCategoryFilterType self) { return static_cast<int>(Index(self)); }

const CommonSpriteCategoryMaster* GetCommonSpriteCategoryMaster(CommonSpriteCategoryFilterType self) {
    return CommonSpriteCategoryMasterTable::FindBy(GetCommonSpriteCategoryId(self));
}

std::string GetName(CommonSpriteCategoryFilterType self) {
    const size_t index = Index(self);
    if (index == 0) return "すべて";
    // Named after the categories the filter shows, not the row of its number: from PLANT on the two differ.
    std::string name;
    // A 0 in the second slot is filler: FindBy(0) returns nullptr and the loop skips it.
    for (int id : kCategories[index]) {
        const auto* row = CommonSpriteCategoryMasterTable::FindBy(id);
        if (!row) continue;
        // The separator goes in only after a first name, so 5 and 6 give "くだもの・やさい".
        name += (name.empty() ? "" : "・") + row->Name();
    }
    return name;
}

bool Includes(CommonSpriteCategoryFilterType self, int spriteCategoryId) {
    const size_t index = Index(self);
    // ALL has only filler in its array entry, so its range is spelled out. A picture with category
    // -1 stays out even here.
    if (index == 0) return spriteCategoryId >= 1 && spriteCategoryId <= 9;
    const auto& ids = kCategories[index];
    // Without the test for 0, an id of 0 would match the filler, for example in {2, 0} for INSECT.
    return spriteCategoryId != 0 && (ids[0] == spriteCategoryId || ids[1] == spriteCategoryId);
}

}  // namespace MyProject::CommonSpriteCategoryFilterTypeExtensionMethods
