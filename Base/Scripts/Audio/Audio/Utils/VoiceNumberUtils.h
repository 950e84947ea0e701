#pragma once
#include <string>

namespace MyProject {

// The number readings 0 to 100.
class VoiceNumberUtils final {
public:
    VoiceNumberUtils() = delete;
    static constexpr int MIN = 0;
    static constexpr int MAX = 100;
    // "number_basic/007_number_basic.ogg"; "" outside 0..100.
    static std::string GetVoiceFileName(int number);
};

}  // namespace MyProject
