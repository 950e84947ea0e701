#pragma once
#include <functional>
#include <utility>

namespace MyProject {

// Entry record of the walk-through scene: what its Back does; empty sends Back along the scene's own default road.
struct WalkThroughSceneData final {
    static constexpr const char* TypeName = "WalkThroughSceneData";

    WalkThroughSceneData() = default;
    explicit WalkThroughSceneData(std::function<void()> onBack) : OnBack(std::move(onBack)) {}

    std::function<void()> OnBack;
};

}  // namespace MyProject
