#pragma once

namespace MyProject {

class CommonSpriteMaster;

// The pictures the thinking works leave out of their draws.
class ExcludeCommonSpriteInChieManager final {
public:
    ExcludeCommonSpriteInChieManager() = delete;

    static bool CanUse(const CommonSpriteMaster& commonSpriteMaster);
};

}  // namespace MyProject
