/*
 * Import gathers four strings in order and drops the blank ones, so an unfilled string shortens
 * the list instead of leaving an empty entry.
 */
#pragma once
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceExtensionMethods.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceShiritori/Master/Generated/Scripts/Runtime/WorkSentenceShiritori1PatternMaster.h"

namespace MyProject {

inline void WorkSentenceShiritori1PatternMaster::Import() {
    a1 = Sorvel::EnumerableExtensionMethods::WhereIsNotNullOrWhiteSpace(std::vector<std::string>{b, c, d, e});
}

}  // namespace MyProject
