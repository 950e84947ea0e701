/*
 * Splits the text in b into characters when a row is imported.
 */
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCompareMasters.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"

namespace MyProject {

void WorkCorrectHiragana1Master::Import() { a1 = MasterText::Characters(b); }

}  // namespace MyProject
