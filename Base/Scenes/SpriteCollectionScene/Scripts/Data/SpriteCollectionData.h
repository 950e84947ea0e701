#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryFilterType.h"

namespace MyProject {

class CommonSpriteMaster;

// One picture of the collection, in its visible or hidden look.
class SpriteCollectionData final {
public:
    using List = std::vector<std::shared_ptr<const SpriteCollectionData>>;

    SpriteCollectionData(bool isVisible, std::string commonSpriteId);

    bool IsVisible() const { return m_isVisible; }
    const std::string& CommonSpriteId() const { return m_commonSpriteId; }
    // nullptr for an id the catalogue does not know.
    const MyProject::CommonSpriteMaster* CommonSpriteMaster() const { return m_commonSpriteMaster; }

    // Every categorised picture in category order (table order within one), each drawn visible or hidden
    // afresh; hidden ones only when isAll; only the categories the filter shows.
    static List MakeList(bool isAll, CommonSpriteCategoryFilterType filter, const std::function<bool()>& drawIsVisible);

private:
    bool m_isVisible;
    std::string m_commonSpriteId;
    const MyProject::CommonSpriteMaster* m_commonSpriteMaster;
};

}  // namespace MyProject
