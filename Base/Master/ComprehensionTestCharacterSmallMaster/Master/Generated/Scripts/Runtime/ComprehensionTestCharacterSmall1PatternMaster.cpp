/*
 * Derives two fields on import: a1 holds c split into single characters, and a2 tells whether b is
 * katakana.
 */
#include "Base/Master/ComprehensionTestCharacterSmallMaster/Master/Generated/Scripts/Runtime/ComprehensionTestCharacterSmall1PatternMaster.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"

namespace MyProject {

void ComprehensionTestCharacterSmall1PatternMaster::Import() {
    // Assigned whole, so importing again does not append.
    a1 = Sorvel::StringExtensionMethods::SplitByOneCharacter(c);
    a2 = KatakanaUtils::IsKatakana(b);
}

}  // namespace MyProject
