#pragma once
#include <string>
#include <vector>

namespace MyProject::WorkShowSetting {

// Whether a work is listed as shown or as hidden in the child's menus.
enum class ShowType : int { NONE = 0, SHOW = 1, HIDE = 2 };

namespace ShowTypeExtensionMethods {
// The filter label of SHOW or HIDE; any other value is an argument-out-of-range error.
std::string GetText(ShowType self);
// SHOW, then HIDE.
const std::vector<ShowType>& All();
}  // namespace ShowTypeExtensionMethods

}  // namespace MyProject::WorkShowSetting
