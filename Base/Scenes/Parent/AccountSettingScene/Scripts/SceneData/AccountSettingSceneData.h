#pragma once
#include <functional>
#include <utility>

namespace MyProject {

// Entry record of the account settings: what its Back does; empty sends Back along the scene's own default road.
struct AccountSettingSceneData final {
    static constexpr const char* TypeName = "AccountSettingSceneData";

    AccountSettingSceneData() = default;
    explicit AccountSettingSceneData(std::function<void()> onBack) : OnBack(std::move(onBack)) {}

    std::function<void()> OnBack;
};

}  // namespace MyProject
