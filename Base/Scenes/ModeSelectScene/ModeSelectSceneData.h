#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include "Base/Scenes/ModeSelectScene/ModeSelectType.h"
#include "Base/Scripts/System/Data/WorkPlayCountData.h"

namespace Platform {
class Component;
}

namespace MyProject {

class PlayerData;

// Entry record of mode select: the child, today's play count and the way back to the title (given the
// calling component). The parameterless record opens mode select with nothing chosen.
struct ModeSelectSceneData final {
    static constexpr const char* TypeName = "ModeSelectSceneData";

    ModeSelectSceneData() = default;
    ModeSelectSceneData(ModeSelectType modeSelectType, std::shared_ptr<MyProject::PlayerData> playerData,
                        std::optional<MyProject::WorkPlayCountData> workPlayCountData,
                        std::function<void(Platform::Component*)> onBack)
        : Type(modeSelectType),
          PlayerData(std::move(playerData)),
          WorkPlayCountData(std::move(workPlayCountData)),
          OnBack(std::move(onBack)) {}

    MyProject::ModeSelectType Type = MyProject::ModeSelectType::NONE;
    std::shared_ptr<MyProject::PlayerData> PlayerData;
    // None: the scene loads today's count itself.
    std::optional<MyProject::WorkPlayCountData> WorkPlayCountData;
    std::function<void(Platform::Component*)> OnBack;
};

}  // namespace MyProject
