#pragma once
#include <iterator>
#include <span>
#include <vector>

namespace MyProject {

enum class CommonSpriteColorType : int;

// Colours without repeats for the whole run; NONE is never handed out.
class UsedColorTypes final {
public:
    UsedColorTypes() = delete;

    static CommonSpriteColorType UnusedElementAtRandom(std::span<const CommonSpriteColorType> colorTypes);
    static std::vector<CommonSpriteColorType> UnusedElementsAtRandom(std::span<const CommonSpriteColorType> colorTypes, int count);
    // As many colours as the list has entries.
    template <class List>
    static std::vector<CommonSpriteColorType> UnusedElementsAtRandom(std::span<const CommonSpriteColorType> colorTypes, const List& list) {
        return UnusedElementsAtRandom(colorTypes, static_cast<int>(std::size(list)));
    }
};

}  // namespace MyProject
