#pragma once
#include "Base/Scenes/ModeSelectScene/ModeSelectType.h"

namespace MyProject {

// What an achievement counts; the row's condition string is the parameter of the kinds that take one.
enum class AchievementConditionType : int {
    NONE = 0,
    SELECTION_WORK_SEAL = 1,
    SELECTION_WORK_MEDAL = 2,
    SELECTION_WORK_LEVEL_SEAL = 3,     // a work level, 1 to 5
    SELECTION_WORK_TYPE_SEAL = 4,      // a WorkType name
    SELECTION_WORK_ID_MEDAL = 5,       // a work id
    SELECTION_WORK_CATEGORY_SEAL = 6,  // a work category id
    THEME_WORK_SEAL = 7,
    THEME_WORK_CERTIFICATE = 8,
    THEME_WORK_TYPE_SEAL = 9,              // a ThemeWorkType name
    THEME_WORK_FOLDER_ID_COMPLETE = 10,    // a theme work folder id
};

namespace AchievementConditionTypeExtensionMethods {
constexpr bool HasWorkId(AchievementConditionType self) { return self == AchievementConditionType::SELECTION_WORK_ID_MEDAL; }
constexpr bool HasWorkCategoryId(AchievementConditionType self) { return self == AchievementConditionType::SELECTION_WORK_CATEGORY_SEAL; }
constexpr bool HasThemeWorkFolderId(AchievementConditionType self) { return self == AchievementConditionType::THEME_WORK_FOLDER_ID_COMPLETE; }
// The menu an achievement's condition belongs to; ArgumentOutOfRangeException ("self") for NONE or another value.
ModeSelectType ToModeSelectType(AchievementConditionType self);
}  // namespace AchievementConditionTypeExtensionMethods

}  // namespace MyProject
