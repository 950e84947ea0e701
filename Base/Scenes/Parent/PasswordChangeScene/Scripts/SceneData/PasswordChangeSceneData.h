#pragma once
#include <functional>
#include <utility>

namespace MyProject {

// Entry record of the password change scene: what its Back does; empty sends Back along the scene's own default road.
struct PasswordChangeSceneData final {
    static constexpr const char* TypeName = "PasswordChangeSceneData";

    PasswordChangeSceneData() = default;
    explicit PasswordChangeSceneData(std::function<void()> onBack) : OnBack(std::move(onBack)) {}

    std::function<void()> OnBack;
};

}  // namespace MyProject
