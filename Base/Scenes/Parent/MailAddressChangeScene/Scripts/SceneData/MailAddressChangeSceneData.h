#pragma once
#include <functional>
#include <utility>

namespace MyProject {

// Entry record of the mail address change: what its Back does; empty sends Back along the scene's own default road.
struct MailAddressChangeSceneData final {
    static constexpr const char* TypeName = "MailAddressChangeSceneData";

    MailAddressChangeSceneData() = default;
    explicit MailAddressChangeSceneData(std::function<void()> onBack) : OnBack(std::move(onBack)) {}

    std::function<void()> OnBack;
};

}  // namespace MyProject
