#pragma once
#include <functional>
#include <memory>
#include <utility>
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"

namespace MyProject {

class PlayerData;

// Entry record of work select: the child, whether the grid starts over, the work to show and its
// level, and where Back goes; whether the child comes back from the search or the tests (the grid
// returns where it was left). The parameterless record opens the grid plainly.
struct WorkSelectSceneData final {
    static constexpr const char* TypeName = "WorkSelectSceneData";

    WorkSelectSceneData() = default;
    WorkSelectSceneData(std::shared_ptr<MyProject::PlayerData> playerData, bool isReset, MyProject::WorkId workId, int workLevel,
                        std::function<void()> onBack, bool isBackFromWorkSearchScene, bool isBackFromComprehensionTest = false)
        : PlayerData(std::move(playerData)),
          IsReset(isReset),
          WorkId(std::move(workId)),
          WorkLevel(workLevel),
          OnBack(std::move(onBack)),
          IsBackFromWorkSearchScene(isBackFromWorkSearchScene),
          IsBackFromComprehensionTest(isBackFromComprehensionTest) {}

    std::shared_ptr<MyProject::PlayerData> PlayerData;
    bool IsReset = false;
    MyProject::WorkId WorkId;
    int WorkLevel = 0;
    std::function<void()> OnBack;
    bool IsBackFromWorkSearchScene = false;
    bool IsBackFromComprehensionTest = false;
};

}  // namespace MyProject
