#pragma once
#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace MyProject {

class CommonSpriteMaster;

// Pictures without repeats for the whole run, by picture group: no variant of a picture in the used
// list is drawn. nullptr when no picture is left even after forgetting the used ones.
class UsedCommonSpriteManager final {
public:
    using Predicate = std::function<bool(const CommonSpriteMaster&)>;
    UsedCommonSpriteManager() = delete;

    static const CommonSpriteMaster* UnusedElementAtRandom(std::span<const CommonSpriteMaster* const> commonSpriteMasters);
    static const CommonSpriteMaster* UnusedElementAtRandom(std::span<const CommonSpriteMaster* const> commonSpriteMasters, const Predicate& predicate);
    // Up to count different pictures: a draw that finds none leaves its slot out.
    static std::vector<const CommonSpriteMaster*> UnusedElementsAtRandom(std::span<const CommonSpriteMaster* const> commonSpriteMasters, int count);
};

// The pictures the counting works draw, from the same used list as UsedCommonSpriteManager.
class NumberUsedCommonSpriteIds final {
public:
    NumberUsedCommonSpriteIds() = delete;

    static constexpr std::array<std::string_view, 16> VALUES{"95",  "100", "102",   "103",   "105",   "109",   "111",   "113",
                                                             "114", "125", "216_2", "216_3", "216_4", "216_5", "216_6", "219"};
    static const CommonSpriteMaster* Get();
};

}  // namespace MyProject
