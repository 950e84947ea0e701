/*
 * Counts code points by skipping UTF-8 continuation bytes, so five emoji count as 5 and fail.
 */
#include "Base/Scripts/UI/AccountInputField/PasswordRule.h"

namespace MyProject::PasswordRule {

bool IsValidatePassword(std::optional<std::string_view> password) {
    if (!password) return false;
    int characters = 0;
    for (unsigned char c : *password)
        if ((c & 0xC0) != 0x80) ++characters;
    return characters > 5;
}

}  // namespace MyProject::PasswordRule
