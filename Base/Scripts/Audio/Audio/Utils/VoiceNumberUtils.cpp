#include "Base/Scripts/Audio/Audio/Utils/VoiceNumberUtils.h"
#include <cstdio>

namespace MyProject {

namespace {

std::string FileName(int file) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "number_basic/%03d_number_basic.ogg", file);
    return buffer;
}

}  // namespace

std::string VoiceNumberUtils::GetVoiceFileName(int number) {
    if (number < MIN || number > MAX) return "";
    return FileName(number);
}

std::string VoiceNumberUtils::GetHundredsVoiceFileName(int hundreds) {
    if (hundreds < 1 || hundreds > 9) return "";
    // One hundred is the last of the plain readings; the files of 200 to 900 follow it.
    return hundreds == 1 ? FileName(MAX) : FileName(MAX + hundreds - 1);
}

}  // namespace MyProject
