/*
 * Derives the fields of a character-transform pattern from its raw columns.
 */
#include "Base/Master/KanaMazeMaster/Master/Generated/Scripts/Runtime/WorkCharacterTransform1PatternMaster.h"

#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"

namespace MyProject {

void WorkCharacterTransform1PatternMaster::Import() {
    using namespace Sorvel::StringExtensionMethods;
    a1 = {c, d};
    // e and f replace c and d independently; a blank one keeps the value from c or d.
    b1 = {IsNotNullOrWhiteSpace(e) ? e : c, IsNotNullOrWhiteSpace(f) ? f : d};
    c1 = SplitByOneCharacter(h);
    d1 = b - 1;
    const std::vector<std::string> name2 = SplitByOneCharacter(d);
    // b counts from one: b = 1 takes the first character of d, while b = 0 or a position past the
    // end gives an empty string.
    e1 = d1 >= 0 && static_cast<size_t>(d1) < name2.size() ? name2[static_cast<size_t>(d1)] : std::string();
}

}  // namespace MyProject
