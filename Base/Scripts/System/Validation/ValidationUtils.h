#pragma once
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NullableText.h"

namespace MyProject {

// The character rule of a child's name and the length rule of an account password.
class ValidationUtils final {
public:
    ValidationUtils() = delete;

    // True when every character is allowed: spaces (also U+3000), hiragana and katakana without the
    // archaic ゎ ゐ ゑ ヮ ヰ ヱ, their voicing and iteration marks, ・ ー, and the kanji 一. The empty
    // name passes; length is not checked here. ArgumentNullException when absent.
    static bool IsValidatePlayerName(Sorvel::NullableText playerName);
    // The 173 allowed characters.
    static int AllowedCharacterCount();
    // True when present and longer than 5 UTF-16 units; any characters are allowed.
    static bool IsValidatePassword(Sorvel::NullableText password);
};

}  // namespace MyProject
