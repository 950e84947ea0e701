#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace MyProject {

// One-character strings without repeats within one work scene, kept as an ordered list.
// InvalidOperationException when no character satisfies the predicate.
class UsedCharacterManager final {
public:
    using Predicate = std::function<bool(const std::string&)>;
    UsedCharacterManager() = delete;

    static std::string Get(std::string_view characters);
    static std::string Get(std::string_view characters, const Predicate& predicate);
    static std::string Get(const std::vector<std::string>& characters, const Predicate& predicate);
};

}  // namespace MyProject
