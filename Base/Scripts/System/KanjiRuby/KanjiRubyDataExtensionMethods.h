#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/System/KanjiRuby/KanjiRubyData.h"

namespace MyProject::KanjiRubyDataExtensionMethods {

// The characters of the word, leaving out absent and empty ones; a new list each call.
std::vector<std::string> GetKanjis(std::span<const KanjiRubyData> datas);

}  // namespace MyProject::KanjiRubyDataExtensionMethods
