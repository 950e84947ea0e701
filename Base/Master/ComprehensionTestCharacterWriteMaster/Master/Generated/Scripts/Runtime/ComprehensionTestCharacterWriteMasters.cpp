#include "Base/Master/ComprehensionTestCharacterWriteMaster/Master/Generated/Scripts/Runtime/ComprehensionTestCharacterWriteMasters.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"

namespace MyProject {

// The confusable characters first, the model character last: the recogniser's candidates.
void ComprehensionTestCharacterWrite1Master::Import() {
    a1 = Sorvel::StringExtensionMethods::SplitByOneCharacter(d);
    a1.push_back(c);
}

}  // namespace MyProject
