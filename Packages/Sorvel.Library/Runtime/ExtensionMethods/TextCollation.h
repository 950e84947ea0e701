#pragma once
#include <string>
#include <string_view>

// Culture-aware text order (Japanese collation) for sorting identifiers and Japanese words.
// Texts are UTF-8; without collation data it falls back to code-unit order.
namespace Sorvel::TextCollation {

// Negative when a sorts before b, zero when they collate equal, positive otherwise.
int Compare(std::string_view a, std::string_view b);
// Bytes whose plain comparison gives the same order as Compare; cheaper when sorting many texts.
std::string SortKey(std::string_view text);

}  // namespace Sorvel::TextCollation
