#pragma once
#include <string>

// What the rows of the turned-kana and same-kana works may ask.
namespace MyProject::KanaCharacter {

// One character: a hiragana of the table with its voiced ones, or a katakana.
bool IsOneKana(const std::string& kana);

}  // namespace MyProject::KanaCharacter
