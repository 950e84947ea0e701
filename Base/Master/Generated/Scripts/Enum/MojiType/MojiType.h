#pragma once
#include <string>

namespace MyProject {

// The kinds of characters the letter works teach.
enum class MojiType : int {
    NONE = 0,
    HIRAGANA = 1,
    KATAKANA = 2,
    KANJI = 3,
    NUMBER = 4,
};

namespace MojiTypeExtensionMethods {
// "ひらがな", "カタカナ", "かんじ", "すうじ"; ArgumentOutOfRangeException ('self') for any other value.
const std::string& GetText(MojiType self);
}  // namespace MojiTypeExtensionMethods

}  // namespace MyProject
