#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace MyProject {

class PlayerData;
class WorkHistoryData;

// Entry record of the study history summary: the child, its play logs (null or empty: loaded), the page
// shown first and Back (null: the child's detail page).
struct WorkHistorySummarySceneData final {
    static constexpr const char* TypeName = "WorkHistorySummarySceneData";

    WorkHistorySummarySceneData() = default;
    WorkHistorySummarySceneData(std::shared_ptr<MyProject::PlayerData> playerData, std::shared_ptr<const std::vector<MyProject::WorkHistoryData>> workHistoryDatas, int pageIndex, std::function<void()> onBack)
        : PlayerData(std::move(playerData)), WorkHistoryDatas(std::move(workHistoryDatas)), PageIndex(pageIndex), OnBack(std::move(onBack)) {}

    std::shared_ptr<MyProject::PlayerData> PlayerData;
    std::shared_ptr<const std::vector<MyProject::WorkHistoryData>> WorkHistoryDatas;
    int PageIndex = 0;
    std::function<void()> OnBack;
};

}  // namespace MyProject
