#pragma once
#include "Base/Scripts/Master/Partial/Interface/IHasSpriteDirectoryNameFileNameExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceExtensionMethods.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceWordCombine/Master/Generated/Scripts/Runtime/WorkSentenceWordCombine1PatternMaster.h"

namespace MyProject {

inline void WorkSentenceWordCombine1PatternMaster::Import() {
    a1 = IHasSpriteDirectoryNameFileNameExtensionMethods::GetSpritePath(*this);
    a2 = Sorvel::EnumerableExtensionMethods::WhereIsNotNullOrWhiteSpace(std::vector<std::string>{d, f, h, j});
    a3 = Sorvel::EnumerableExtensionMethods::WhereIsNotNullOrWhiteSpace(std::vector<std::string>{e, g, i});
    // The empty text stands after the last word, so words and particles pair up one to one.
    a3.emplace_back();
    a4 = g == "と";
}

}  // namespace MyProject
