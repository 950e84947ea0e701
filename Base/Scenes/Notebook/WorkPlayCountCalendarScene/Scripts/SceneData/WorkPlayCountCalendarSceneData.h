#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace MyProject {

class PlayerData;
class WorkPlayCountData;

// Entry record of the play-count calendar: the child, its daily counts (null: loaded at start) and Back
// (null: the child's detail page).
struct WorkPlayCountCalendarSceneData final {
    static constexpr const char* TypeName = "WorkPlayCountCalendarSceneData";

    WorkPlayCountCalendarSceneData() = default;
    WorkPlayCountCalendarSceneData(std::shared_ptr<MyProject::PlayerData> playerData, std::shared_ptr<const std::vector<MyProject::WorkPlayCountData>> workPlayCountDatas, std::function<void()> onBack)
        : PlayerData(std::move(playerData)), WorkPlayCountDatas(std::move(workPlayCountDatas)), OnBack(std::move(onBack)) {}

    std::shared_ptr<MyProject::PlayerData> PlayerData;
    std::shared_ptr<const std::vector<MyProject::WorkPlayCountData>> WorkPlayCountDatas;
    std::function<void()> OnBack;
};

}  // namespace MyProject
