#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"

namespace MyProject {

class CommonSpriteCategoryMaster;

// "Master/common_sprite", keyed by picture id, with the catalogue's own lookups.
class CommonSpriteMasterTable final {
public:
    CommonSpriteMasterTable() = delete;

    static const std::vector<CommonSpriteMaster>& All();
    static const std::vector<std::string>& CommonSpriteIds();
    static const CommonSpriteMaster* FindByCommonSpriteId(const std::string& commonSpriteId);
    static const CommonSpriteMaster* FindByCommonSpriteIdCanBeNull(const std::string& commonSpriteId) { return FindByCommonSpriteId(commonSpriteId); }
    static std::vector<const CommonSpriteMaster*> FindAllByCommonSpriteId(std::span<const std::string> commonSpriteIds);

    // One picture per group (the first of each in row order); built on first read and kept.
    static const std::vector<const CommonSpriteMaster*>& DistinctAll();
    // The first picture of each group in that category, optionally only those number works may use.
    static std::vector<const CommonSpriteMaster*> FindAllBySpriteCategory(const CommonSpriteCategoryMaster& category, bool isOnlyUseWorkNumber);
    // nullptr when the category has none.
    static const CommonSpriteMaster* ElementAtRandomBySpriteCategory(const CommonSpriteCategoryMaster& category, bool isOnlyUseWorkNumber);

    // Forgets the loaded table and its indexes, so the next access reads the current resources (tests).
    static void ResetForTests();
};

}  // namespace MyProject
