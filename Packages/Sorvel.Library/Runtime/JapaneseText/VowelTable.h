#pragma once
#include <cstddef>
#include <string>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NullableText.h"

// Kana -> the hiragana vowel of its column (か -> あ, ッ -> う, ン -> ん), for plain, voiced,
// half-voiced and small kana of both scripts and the old kana ゐ ゑ ヰ ヱ.
namespace Sorvel::VowelTable {

// The vowel for a one-character kana; empty for anything else (longer texts, kanji, ー, the
// hiragana ゔ). An absent key throws ArgumentNullException.
std::string Get(NullableText character);
size_t Count();

}  // namespace Sorvel::VowelTable
