/*
 * Edits and searches names as lists of whole characters, so that the places IndexOf returns and
 * the matches Replace makes count characters and not bytes.
 */
#include "Work/Scripts/Pattern/1.Moji/SimilarCharacter/Scripts/Common/SimilarNames.h"

#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"

namespace MyProject::SimilarNames {

std::string Replace(const std::string& name, const std::string& kana, const std::string& replacement, bool all) {
    std::string out;
    bool replaced = false;
    for (const std::string& character : Sorvel::StringExtensionMethods::SplitByOneCharacter(name)) {
        // Once a match was replaced, later ones pass only with all set: for the name ABA, kana A
        // and replacement X, the result is XBA without all and XBX with it. A name without the
        // kana comes back unchanged.
        const bool here = character == kana && (all || !replaced);
        replaced = replaced || here;
        out += here ? replacement : character;
    }
    return out;
}

int IndexOf(const std::string& name, const std::string& kana) {
    const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(name);
    for (size_t i = 0; i < characters.size(); ++i)
        if (characters[i] == kana) return static_cast<int>(i);
    return -1;
}

}  // namespace MyProject::SimilarNames
