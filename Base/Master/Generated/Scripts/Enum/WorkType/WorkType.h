#pragma once
#include <string>
#include <vector>

namespace MyProject {

// The kinds of selection works.
enum class WorkType : int {
    MOJI = 0,
    KAZU = 1,
    CHIE = 2,
};

namespace WorkTypeExtensionMethods {
const std::vector<WorkType>& All();
const std::vector<int>& IntAll();
constexpr int Count() { return 3; }
// The empty text for a value outside the enumeration.
const std::string& GetNameOrEmpty(WorkType self);
const std::string& GetLowerOrEmpty(WorkType self);
// ArgumentOutOfRangeException ('self') for a value outside the enumeration.
const std::string& GetName(WorkType self);
const std::string& GetColorCode(WorkType self);
}  // namespace WorkTypeExtensionMethods

}  // namespace MyProject
