#pragma once
#include <string>

namespace MyProject::SimilarNames {

// name with its first kana (or, with all, every one) replaced by replacement; names are compared
// character by character, so a kana is never matched inside another.
std::string Replace(const std::string& name, const std::string& kana, const std::string& replacement, bool all);
// The place of the first kana in name, in characters; -1 when name lacks it.
int IndexOf(const std::string& name, const std::string& kana);

}  // namespace MyProject::SimilarNames
