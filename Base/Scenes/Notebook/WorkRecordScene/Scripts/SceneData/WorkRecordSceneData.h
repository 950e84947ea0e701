#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace MyProject {

class PlayerData;
class WorkRecordData;

// Entry record of a child's work records: the child, the records (null or empty: the scene loads them)
// and Back (null: the child's detail page).
struct WorkRecordSceneData final {
    static constexpr const char* TypeName = "WorkRecordSceneData";

    WorkRecordSceneData() = default;
    WorkRecordSceneData(std::shared_ptr<MyProject::PlayerData> playerData, std::shared_ptr<const std::vector<MyProject::WorkRecordData>> workRecordDatas, std::function<void()> onBack)
        : PlayerData(std::move(playerData)), WorkRecordDatas(std::move(workRecordDatas)), OnBack(std::move(onBack)) {}

    std::shared_ptr<MyProject::PlayerData> PlayerData;
    std::shared_ptr<const std::vector<MyProject::WorkRecordData>> WorkRecordDatas;
    std::function<void()> OnBack;
};

}  // namespace MyProject
