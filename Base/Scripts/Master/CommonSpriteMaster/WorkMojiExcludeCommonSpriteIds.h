#pragma once
#include <string>

namespace MyProject {

class CommonSpriteMaster;

// Pictures that letter works leave out.
class WorkMojiExcludeCommonSpriteIds final {
public:
    WorkMojiExcludeCommonSpriteIds() = delete;
    static bool IsUse(const std::string& commonSpriteId);
    static bool IsUse(const CommonSpriteMaster& picture);
};

}  // namespace MyProject
