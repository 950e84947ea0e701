#pragma once
#include <string>
#include <string_view>

namespace MyProject {

// "CommonSpriteMaster" -> "common_sprite", "WorkNumberBoxCount1PatternMaster" -> "work_number_box_count_1_pattern":
// the suffix Master dropped, a word at each capital and at each run of digits, lower case, underscores.
std::string MasterTableName(std::string_view rowClassName);
// The key name of the duplicate-key message: the property with its first letter in lower case.
std::string MasterKeyName(std::string_view keyProperty);

}  // namespace MyProject
