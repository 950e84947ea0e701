/*
 * Joins category and key into the text id.
 */
#include "Base/Master/Generated/Scripts/Runtime/TextMaster.h"

namespace MyProject {

void TextMaster::Import() { a1 = a + "." + b; }

}  // namespace MyProject
