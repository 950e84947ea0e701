#pragma once
#include <string>

namespace MyProject::SentenceTime {

// The time words of the sentence works.
enum class TimeType : int {
    NONE = 0,
    ASHITA = 1,
    IMAKARA = 2,
    KONOATO = 3,
    IMA = 4,
    SAKKI = 5,
    KINOU = 6,
};

namespace TimeTypeExtensionMethods {
// ArgumentOutOfRangeException ('self') for NONE and values outside 1..6.
const std::string& GetText(TimeType self);
const std::string& GetVoiceFileName(TimeType self);
// The value named exactly by text; ArgumentException for any other text.
TimeType Parse(const std::string& text);
}  // namespace TimeTypeExtensionMethods

}  // namespace MyProject::SentenceTime
