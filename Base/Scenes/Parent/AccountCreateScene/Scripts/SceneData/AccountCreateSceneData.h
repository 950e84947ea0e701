#pragma once
#include <functional>
#include <utility>

namespace MyProject {

// Entry record of the account creation: what its Back does; empty sends Back along the scene's own default road.
struct AccountCreateSceneData final {
    static constexpr const char* TypeName = "AccountCreateSceneData";

    AccountCreateSceneData() = default;
    explicit AccountCreateSceneData(std::function<void()> onBack) : OnBack(std::move(onBack)) {}

    std::function<void()> OnBack;
};

}  // namespace MyProject
