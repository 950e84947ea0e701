/*
 * Tests on import whether b is katakana and keeps the answer in a1.
 */
#include "Base/Master/ComprehensionTestCharacterFillMaster/Master/Generated/Scripts/Runtime/ComprehensionTestCharacterFill1PatternMaster.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"

namespace MyProject {

void ComprehensionTestCharacterFill1PatternMaster::Import() { a1 = KatakanaUtils::IsKatakana(b); }

}  // namespace MyProject
