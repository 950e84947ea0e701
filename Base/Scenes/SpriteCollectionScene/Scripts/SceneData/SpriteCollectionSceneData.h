#pragma once

namespace MyProject {

// Entry record of the picture collection; it carries nothing.
struct SpriteCollectionSceneData final {
    static constexpr const char* TypeName = "SpriteCollectionSceneData";
};

}  // namespace MyProject
