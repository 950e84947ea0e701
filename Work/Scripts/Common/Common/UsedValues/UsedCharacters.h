#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace MyProject {

// One-character strings without repeats within one work scene. A string pool is split into its
// characters. InvalidOperationException when nothing qualifies.
class UsedCharacters final {
public:
    UsedCharacters() = delete;

    static std::string UnusedElementAtRandom(std::string_view characters);
    static std::string UnusedElementAtRandom(const std::vector<std::string>& characters);
    static std::string UnusedElementAtRandom(const std::vector<std::string>& characters, const std::function<bool(const std::string&)>& predicate);
    static std::vector<std::string> UnusedElementsAtRandom(std::string_view characters, int count);
    static std::vector<std::string> UnusedElementsAtRandom(const std::vector<std::string>& characters, int count);
    // A character other than ユ and ヲ, drawn among the others; InvalidOperationException when none is left.
    static std::string GetCharacterWithoutKatakanaYuWo(std::string_view characters);
    // Whether the draw above leaves the character out.
    static bool IsKatakanaYuWo(const std::string& character);
};

}  // namespace MyProject
