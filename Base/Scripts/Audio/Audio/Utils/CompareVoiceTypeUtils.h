#pragma once
#include <string>

namespace MyProject {

// Words and voices of two-choice answers: choice 0 is "same"/"yes", any other the opposite.
class CompareVoiceTypeUtils final {
public:
    CompareVoiceTypeUtils() = delete;
    static std::string GetSameDifferentName(int index);
    static std::string GetSameDifferentVoiceFileName(int index);
    static std::string GetYesNoName(int index);
    static std::string GetYesNoVoiceFileName(int index);
};

}  // namespace MyProject
