#pragma once
#include <string>
#include <vector>

namespace MyProject::GetAllHideIndexesExtensionMethods {

// The characters of a word that may be hidden as its blank, in ascending order: every one but the small
// kana and the prolonged-sound mark.
std::vector<int> GetAllHideIndexes(const std::vector<std::string>& characters);

}  // namespace MyProject::GetAllHideIndexesExtensionMethods
