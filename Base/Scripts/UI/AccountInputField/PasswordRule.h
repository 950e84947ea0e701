#pragma once
#include <optional>
#include <string_view>

namespace MyProject::PasswordRule {

// The account password rule: present and longer than 5 characters (code points); any characters.
bool IsValidatePassword(std::optional<std::string_view> password);

}  // namespace MyProject::PasswordRule
