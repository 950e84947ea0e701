#pragma once
#include <string>
#include <vector>

namespace MyProject {

// The kinds of theme works; numbered apart from WorkType.
enum class ThemeWorkType : int {
    SOUGOU = 0,
    MOJI = 1,
    KAZU = 2,
    CHIE = 3,
};

namespace ThemeWorkTypeExtensionMethods {
const std::vector<ThemeWorkType>& All();
const std::vector<int>& IntAll();
constexpr int Count() { return 4; }
const std::string& GetNameOrEmpty(ThemeWorkType self);
const std::string& GetLowerOrEmpty(ThemeWorkType self);
// ArgumentOutOfRangeException ('self') for a value outside the enumeration.
const std::string& GetName(ThemeWorkType self);
}  // namespace ThemeWorkTypeExtensionMethods

}  // namespace MyProject
