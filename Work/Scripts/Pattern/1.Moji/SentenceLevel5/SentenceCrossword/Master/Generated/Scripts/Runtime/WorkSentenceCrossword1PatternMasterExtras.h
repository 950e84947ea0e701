#pragma once
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringParseExtensionMethods.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceCrossword/Master/Generated/Scripts/Runtime/WorkSentenceCrossword1PatternMaster.h"

namespace MyProject {

inline void WorkSentenceCrossword1PatternMaster::Import() {
    a1 = {"Sprites/" + b + "/" + c + ".png", "Sprites/" + d + "/" + e + ".png"};
    // A name of no member throws: the row fails its load.
    a2 = Sorvel::StringParseExtensionMethods::ToEnum<MyProject::WordType>(l);
    a3 = Sorvel::StringExtensionMethods::SplitByOneCharacter(m);
}

}  // namespace MyProject
