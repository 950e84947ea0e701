#pragma once
#include <string>

namespace MyProject::SentenceLevel5Utils {

// "○" in the aqua colour tag: the gap a written answer fills.
const std::string& AquaCircle();

}  // namespace MyProject::SentenceLevel5Utils
