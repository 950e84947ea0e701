/*
 * Prepares a question's wrong answers and the sentence as shown.
 */
#include "Base/Master/ReadingStoryMaster/Master/Generated/Scripts/Runtime/WorkQuestion1Masters.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"

namespace MyProject {

void WorkQuestion1PatternMaster::Import() {
    a1.clear();
    // Blank candidates and copies of i are dropped, so a1 may hold 0 to 4 entries. Repeats among
    // the candidates stay.
    for (const std::string* incorrect : {&j, &k, &l, &m})
        if (Sorvel::StringExtensionMethods::IsNotNullOrWhiteSpace(*incorrect) && *incorrect != i) a1.push_back(*incorrect);
}

std::string WorkQuestion1PatternMaster::ShownSentence() const { return c ? Sorvel::StringExtensionMethods::ReplaceFirst(d, "  ", "\n") : d; }

}  // namespace MyProject
