#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace MyProject {

class PlayerData;

// Entry record of the work search: whether it starts fresh (grid fade-in, the title spoken), the
// category to mark on a return from the results, and where Back goes (none: work select).
struct WorkSearchSceneData final {
    static constexpr const char* TypeName = "WorkSearchSceneData";

    WorkSearchSceneData() = default;
    WorkSearchSceneData(std::shared_ptr<MyProject::PlayerData> playerData, bool isReset, std::string workCategoryId, std::function<void()> onBack)
        : IsReset(isReset), WorkCategoryId(std::move(workCategoryId)), OnBack(std::move(onBack)), PlayerData(std::move(playerData)) {}

    bool IsReset = false;
    std::string WorkCategoryId;
    std::function<void()> OnBack;
    std::shared_ptr<MyProject::PlayerData> PlayerData;
};

}  // namespace MyProject
