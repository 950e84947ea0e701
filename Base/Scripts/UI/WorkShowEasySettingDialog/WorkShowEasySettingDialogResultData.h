#pragma once
#include <utility>
#include <vector>

namespace MyProject {

// The levels and work types a parent chose in the easy settings, each ascending.
struct WorkShowEasySettingDialogResultData final {
    WorkShowEasySettingDialogResultData(std::vector<int> workLevels, std::vector<int> workTypes)
        : WorkLevels(std::move(workLevels)), WorkTypes(std::move(workTypes)) {}

    std::vector<int> WorkLevels;
    std::vector<int> WorkTypes;
};

}  // namespace MyProject
