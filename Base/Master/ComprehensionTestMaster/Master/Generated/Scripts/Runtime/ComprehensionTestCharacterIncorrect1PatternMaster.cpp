#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestCharacterIncorrect1PatternMaster.h"

#include "Base/Scripts/System/Kana/KatakanaUtils.h"

namespace MyProject {

// A katakana row works on the pictures' katakana names.
void ComprehensionTestCharacterIncorrect1PatternMaster::Import() { a2 = !b.empty() && KatakanaUtils::IsKatakana(b); }

}  // namespace MyProject
