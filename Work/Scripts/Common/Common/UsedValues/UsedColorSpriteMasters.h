#pragma once
#include <span>
#include <vector>

namespace MyProject {

class ColorSpriteMaster;
enum class CommonSpriteColorType : int;

namespace SelectColor {

// Pictures of named colours without repeats for the whole run, one memory for every colour and work.
class UsedColorSpriteMasters final {
public:
    UsedColorSpriteMasters() = delete;
    // Picture i has colour i; no picture twice in one call. InvalidOperationException naming the colour
    // when the picture table holds fewer pictures of it than the call asks for.
    static std::vector<const ColorSpriteMaster*> Get(std::span<const CommonSpriteColorType> colorTypes);
    // How many pictures of the colour the table holds.
    static int Count(CommonSpriteColorType colorType);
};

}  // namespace SelectColor
}  // namespace MyProject
