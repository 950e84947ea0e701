#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/UI/EventSystem.h"

namespace Platform {
class Component;
}

namespace MyProject {

class PlayerData;
class UserData;

// Entry record of the parent area's hub: the account and its children as the opener has them, whether
// the page scrolls back to its top, the event system kept across the load, and the way back (given the
// calling component). The parameterless record opens the hub plainly, everything none or false.
struct ParentalSceneData final {
    static constexpr const char* TypeName = "ParentalSceneData";

    ParentalSceneData() = default;
    ParentalSceneData(std::shared_ptr<MyProject::UserData> userData, std::vector<std::shared_ptr<PlayerData>> playerDatas, bool isResetScrollPosition,
                      Platform::EventSystem* eventSystem, std::function<void(Platform::Component*)> onBack)
        : UserData(std::move(userData)),
          PlayerDatas(std::move(playerDatas)),
          IsResetScrollPosition(isResetScrollPosition),
          EventSystem(eventSystem),
          OnBack(std::move(onBack)) {}

    std::shared_ptr<MyProject::UserData> UserData;
    std::vector<std::shared_ptr<PlayerData>> PlayerDatas;
    bool IsResetScrollPosition = false;
    Platform::Ref<Platform::EventSystem> EventSystem;
    std::function<void(Platform::Component*)> OnBack;
};

}  // namespace MyProject
