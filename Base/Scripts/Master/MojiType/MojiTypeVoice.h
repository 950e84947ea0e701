#pragma once
#include <functional>
#include <string>
#include "Base/Master/Generated/Scripts/Enum/MojiType/MojiType.h"

namespace MyProject::MojiTypeExtensionMethods {

// The voice of one character: a kanji's from the kanji voice table (InvalidOperationException when it
// has no row), any other kind's from getVoiceFileName.
std::string GetVoiceFileName(MojiType self, const std::string& character, const std::function<std::string(const std::string&)>& getVoiceFileName);

}  // namespace MyProject::MojiTypeExtensionMethods
