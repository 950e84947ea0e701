#pragma once
#include <string>

namespace MyProject {

// The number readings 0 to 100, and the whole hundreds 200 to 900 after them (files 101 to 108).
class VoiceNumberUtils final {
public:
    VoiceNumberUtils() = delete;
    static constexpr int MIN = 0;
    static constexpr int MAX = 100;
    // "number_basic/007_number_basic.ogg"; "" outside 0..100.
    static std::string GetVoiceFileName(int number);
    // The reading of hundreds x 100 for the digit 1 to 9: file 100 for one hundred, then
    // "number_basic/101_number_basic.ogg" (200) to 108 (900); "" for any other digit.
    static std::string GetHundredsVoiceFileName(int hundreds);
};

}  // namespace MyProject
