#pragma once
#include <string>
#include <vector>

// Small text rules the derived row values share. Lengths and indexes count code points.
namespace MyProject::MasterText {

// Every occurrence of from (left to right, no overlap) replaced by to; an empty from changes nothing.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);
// Nothing, empty or white space only.
bool IsBlank(const std::string& text);
inline bool IsNotBlank(const std::string& text) { return !IsBlank(text); }
// One text per character.
std::vector<std::string> Characters(const std::string& text);
int Length(const std::string& text);
// Index of the first occurrence of needle in characters, -1 when there is none.
int IndexOf(const std::string& text, const std::string& needle);

}  // namespace MyProject::MasterText

namespace MyProject::MasterText {

// Equality as the app's culture comparer with symbols and the kana type ignored: katakana read as
// hiragana, punctuation and symbols dropped.
bool EqualsIgnoreSymbolsAndKanaType(const std::string& x, const std::string& y);
// The key of that comparison.
std::string IgnoreSymbolsAndKanaTypeKey(const std::string& text);
// Culture-like order for kana texts: by that key, then by code points.
bool KanaLess(const std::string& x, const std::string& y);

}  // namespace MyProject::MasterText
