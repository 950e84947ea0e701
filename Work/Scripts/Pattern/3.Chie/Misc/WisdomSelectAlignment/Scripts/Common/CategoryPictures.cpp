/*
 * Chooses the pictures of a category for the works and loads them. Pool filters the catalogue,
 * Draw takes random rows from the pool of the category that the used-category manager finds, and
 * LoadAsync turns rows into sprites.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSelectAlignment/Scripts/Common/CategoryPictures.h"

#include <algorithm>
#include <climits>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteCategoryMasterManager.h"

namespace MyProject::WisdomSelectAlignment1::CategoryPictures {

// The category is matched by address, so pass the table's own row; a copy of it would give an
// empty pool.
std::vector<const CommonSpriteMaster*> Pool(const CommonSpriteCategoryMaster& category) {
    std::vector<const CommonSpriteMaster*> pool;
    for (const CommonSpriteMaster* row : CommonSpriteMasterTable::DistinctAll())
        if (row->IsUseWorkNumber() && row->CategoryMaster() == &category) pool.push_back(row);
    return pool;
}

// Pools of 14, 9 and 20 give 9. INT_MAX surviving the loop means there are no categories, and the
// result is then 0.
int FewestInCategory() {
    int fewest = INT_MAX;
    for (const CommonSpriteCategoryMaster& category : CommonSpriteCategoryMasterTable::All())
        fewest = std::min(fewest, static_cast<int>(Pool(category).size()));
    return fewest == INT_MAX ? 0 : fewest;
}

std::vector<const CommonSpriteMaster*> Draw(int count) {
    const CommonSpriteCategoryMaster* category = UsedCommonSpriteCategoryMasterManager::Find();
    if (!category) throw Platform::InvalidOperationException("select alignment: no picture category");
    std::vector<const CommonSpriteMaster*> rows = Sorvel::EnumerableExtensionMethods::RandomElements(Pool(*category), count);
    // A pool smaller than count yields too few rows, so this throws instead of returning a short
    // list.
    if (static_cast<int>(rows.size()) < count)
        throw Platform::InvalidOperationException("select alignment: fewer than " + std::to_string(count) + " pictures in a category");
    return rows;
}

// Passes on the loader's task without waiting for it; the sprites are there only once the caller
// has awaited it.
Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadAsync(const Platform::Component* owner,
                                                                        const std::vector<const CommonSpriteMaster*>& rows) {
    return CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(owner, rows);
}

}  // namespace MyProject::WisdomSelectAlignment1::CategoryPictures
