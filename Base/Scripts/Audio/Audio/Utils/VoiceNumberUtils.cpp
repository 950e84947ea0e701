#include "Base/Scripts/Audio/Audio/Utils/VoiceNumberUtils.h"
#include <cstdio>

namespace MyProject {

std::string VoiceNumberUtils::GetVoiceFileName(int number) {
    if (number < MIN || number > MAX) return "";
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "number_basic/%03d_number_basic.ogg", number);
    return buffer;
}

}  // namespace MyProject
