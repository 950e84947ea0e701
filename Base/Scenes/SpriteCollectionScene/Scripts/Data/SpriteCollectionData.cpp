#include "Base/Scenes/SpriteCollectionScene/Scripts/Data/SpriteCollectionData.h"
#include <algorithm>
#include <utility>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"

namespace MyProject {

SpriteCollectionData::SpriteCollectionData(bool isVisible, std::string commonSpriteId)
    : m_isVisible(isVisible),
      m_commonSpriteId(std::move(commonSpriteId)),
      m_commonSpriteMaster(CommonSpriteMasterTable::FindByCommonSpriteIdCanBeNull(m_commonSpriteId)) {}

SpriteCollectionData::List SpriteCollectionData::MakeList(bool isAll, CommonSpriteCategoryFilterType filter,
                                                          const std::function<bool()>& drawIsVisible) {
    std::vector<const MyProject::CommonSpriteMaster*> rows;
    for (const MyProject::CommonSpriteMaster& row : CommonSpriteMasterTable::All())
        if (!row.IsIndependent()) rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->SpriteCategoryId() < b->SpriteCategoryId(); });

    List list;
    for (const MyProject::CommonSpriteMaster* row : rows) {
        // Every row draws, shown or not, so one filter's looks do not depend on another's.
        const bool isVisible = drawIsVisible();
        if (!isAll && !isVisible) continue;
        // The filter's own categories: fruit and vegetables share one, so its number is not a category id.
        if (!CommonSpriteCategoryFilterTypeExtensionMethods::Includes(filter, row->SpriteCategoryId())) continue;
        list.push_back(std::make_shared<SpriteCollectionData>(isVisible, row->CommonSpriteId()));
    }
    return list;
}

}  // namespace MyProject
