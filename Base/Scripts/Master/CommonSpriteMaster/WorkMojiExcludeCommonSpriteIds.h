#pragma once
#include <functional>
#include <string>
#include <vector>

namespace MyProject {

class CommonSpriteMaster;

// Pictures that letter works leave out.
class WorkMojiExcludeCommonSpriteIds final {
public:
    WorkMojiExcludeCommonSpriteIds() = delete;
    static bool IsUse(const std::string& commonSpriteId);
    static bool IsUse(const CommonSpriteMaster& picture);
    // The catalogue's pictures that letter works use (of the whole catalogue, or the first of each
    // group) and that meet keep, when given, in catalogue order.
    static std::vector<const CommonSpriteMaster*> UsablePictures(bool onePerGroup, const std::function<bool(const CommonSpriteMaster&)>& keep = {});
};

}  // namespace MyProject
