/*
 * Tests word chains character by character: Links judges one pair of neighbours, and both IsChain
 * and Fault walk a list with it.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceShiritori/Scripts/Common/ShiritoriChain.h"

#include <algorithm>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"

namespace MyProject::ShiritoriChain {

bool Links(const std::string& left, const std::string& right) {
    const std::vector<std::string> a = Sorvel::StringExtensionMethods::SplitByOneCharacter(left);
    const std::vector<std::string> b = Sorvel::StringExtensionMethods::SplitByOneCharacter(right);
    // An empty word links to nothing; the two empty() tests must come first because back() and
    // front() need an element.
    return !a.empty() && !b.empty() && a.back() == b.front();
}

bool IsChain(const std::vector<std::string>& words) {
    for (size_t i = 0; i + 1 < words.size(); ++i)
        if (!Links(words[i], words[i + 1])) return false;
    // No words or a single word leave no pair to fail, so they count as a chain here, though Fault
    // rejects them.
    return true;
}

std::string Fault(const std::vector<std::string>& words) {
    if (words.size() < 2) return "fewer than two words";
    for (size_t i = 0; i < words.size(); ++i) {
        // Counts over the whole list, so a repeat is found even when the two words are not
        // neighbours.
        if (std::count(words.begin(), words.end(), words[i]) > 1) return words[i] + " twice";
        if (i + 1 < words.size() && !Links(words[i], words[i + 1])) return words[i + 1] + " does not start with the last character of " + words[i];
    }
    return {};
}

}  // namespace MyProject::ShiritoriChain
