/*
 * Maps the two selectable show states to their label texts and supplies them as a fixed list.
 */
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/UI/ShowType.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::WorkShowSetting {

std::string ShowTypeExtensionMethods::GetText(ShowType self) {
    switch (self) {
        case ShowType::SHOW: return TextIds::WORK_BLACKLIST_SHOW_TYPE_SHOW().Value();
        case ShowType::HIDE: return TextIds::WORK_BLACKLIST_SHOW_TYPE_HIDE().Value();
        // NONE ends here too, as it has no label.
        default: throw Platform::ArgumentOutOfRangeException("self");
    }
}

const std::vector<ShowType>& ShowTypeExtensionMethods::All() {
    // A function-local static, so the returned reference stays valid between calls; its order is
    // also the row order of the filter.
    static const std::vector<ShowType> all{ShowType::SHOW, ShowType::HIDE};
    return all;
}

}  // namespace MyProject::WorkShowSetting
