#pragma once
#include <string>
#include <vector>

// The word chain rule of the chain works: each word starts with the character the word before ends
// with. Characters are compared as written: a long-vowel mark or a small kana is a character like any
// other, so a word ending in one starts no chain.
namespace MyProject::ShiritoriChain {

bool Links(const std::string& left, const std::string& right);
bool IsChain(const std::vector<std::string>& words);
// Why the words cannot make a chain the child may finish, or empty: fewer than two words, a word
// said twice, or two neighbours that do not link.
std::string Fault(const std::vector<std::string>& words);

}  // namespace MyProject::ShiritoriChain
