#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace MyProject {

class PlayerData;
class WorkHistoryData;

// Entry record of the dated study list, opened from the summary: the child, its play logs and Back (null:
// the summary on its first page).
struct WorkHistoryDetailSceneData final {
    static constexpr const char* TypeName = "WorkHistoryDetailSceneData";

    WorkHistoryDetailSceneData() = default;
    WorkHistoryDetailSceneData(std::shared_ptr<MyProject::PlayerData> playerData, std::shared_ptr<const std::vector<MyProject::WorkHistoryData>> workHistoryDatas, std::function<void()> onBack)
        : PlayerData(std::move(playerData)), WorkHistoryDatas(std::move(workHistoryDatas)), OnBack(std::move(onBack)) {}

    std::shared_ptr<MyProject::PlayerData> PlayerData;
    std::shared_ptr<const std::vector<MyProject::WorkHistoryData>> WorkHistoryDatas;
    std::function<void()> OnBack;
};

}  // namespace MyProject
