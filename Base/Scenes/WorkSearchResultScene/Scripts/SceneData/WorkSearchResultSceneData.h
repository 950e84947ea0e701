#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"

namespace MyProject {

class PlayerData;

// Entry record of the works of one category: a fresh entry or a return, the work to bring into
// view, whether the category's name is spoken, and where Back goes (none: the work search).
struct WorkSearchResultSceneData final {
    static constexpr const char* TypeName = "WorkSearchResultSceneData";

    WorkSearchResultSceneData() = default;
    WorkSearchResultSceneData(std::shared_ptr<MyProject::PlayerData> playerData, bool isReset, std::string workCategoryId, MyProject::WorkId workId,
                              bool isPlayVoice, std::function<void()> onBack)
        : IsReset(isReset),
          WorkCategoryId(std::move(workCategoryId)),
          WorkId(std::move(workId)),
          IsPlayVoice(isPlayVoice),
          PlayerData(std::move(playerData)),
          OnBack(std::move(onBack)) {}

    bool IsReset = false;
    std::string WorkCategoryId;
    MyProject::WorkId WorkId;
    bool IsPlayVoice = false;
    std::shared_ptr<MyProject::PlayerData> PlayerData;
    std::function<void()> OnBack;
};

}  // namespace MyProject
