#include "Base/Master/KanjiCategoryMaster/Master/Generated/Scripts/Runtime/WorkKanjiCategory1PatternMaster.h"

#include <algorithm>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"

namespace MyProject {

void WorkKanjiCategory1PatternMaster::Import() {
    a1 = Sorvel::StringExtensionMethods::SplitByOneCharacter(d);
    b1.clear();
    // A kanji listed on both sides would put a right answer among the wrong ones.
    for (std::string& kanji : Sorvel::StringExtensionMethods::SplitByOneCharacter(e))
        if (std::find(a1.begin(), a1.end(), kanji) == a1.end()) b1.push_back(std::move(kanji));
}

}  // namespace MyProject
