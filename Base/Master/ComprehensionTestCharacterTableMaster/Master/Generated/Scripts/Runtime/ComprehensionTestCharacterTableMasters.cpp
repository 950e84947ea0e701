/*
 * Derives three fields on import: a1 and a3 hold c and d split into single characters, and a2
 * tells whether b is katakana.
 */
#include "Base/Master/ComprehensionTestCharacterTableMaster/Master/Generated/Scripts/Runtime/ComprehensionTestCharacterTableMasters.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"

namespace MyProject {

void ComprehensionTestCharacterTable1PatternMaster::Import() {
    a1 = Sorvel::StringExtensionMethods::SplitByOneCharacter(c);
    a2 = KatakanaUtils::IsKatakana(b);
    a3 = Sorvel::StringExtensionMethods::SplitByOneCharacter(d);
}

}  // namespace MyProject
