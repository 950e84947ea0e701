#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace MyProject {

// The small kana that change a syllable's sound (small tsu, ya, yu, yo in hiragana and katakana),
// and the small vowels, which only GetByNumber and GetOriginalCharacter know.
class SmallCharacterUtils final {
public:
    SmallCharacterUtils() = delete;
    static const std::vector<std::string>& HIRAGANAS();
    static const std::vector<std::string>& KATAKANAS();
    static const std::vector<std::string>& CHARACTERS();

    static bool HasSmallCharacter(std::string_view text);
    static int GetSmallCharacterCount(std::string_view text);
    static const std::vector<std::string>& Get(bool isKatakana);
    // 1..40 by the task number's table; 5, 10, 15 and 20 pick at random. ArgumentOutOfRangeException otherwise.
    static std::string GetByNumber(int number);
    // The full-size kana of a small one; ArgumentOutOfRangeException for anything else.
    static std::string GetOriginalCharacter(std::string_view character);
};

}  // namespace MyProject
