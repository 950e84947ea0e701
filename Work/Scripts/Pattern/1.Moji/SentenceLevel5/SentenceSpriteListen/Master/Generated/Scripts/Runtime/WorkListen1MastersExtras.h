/*
 * Derives row fields on import and gathers the wrong coin lists on request.
 */
#pragma once
#include <numeric>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListen/Master/Generated/Scripts/Runtime/WorkListen1Masters.h"

namespace MyProject {

inline void WorkCharacterListen1PatternMaster::Import() { a1 = Sorvel::StringExtensionMethods::SplitByOneCharacter(d); }

// Adds the values up: 100, 50 and 10 give 160, and an empty list gives 0.
inline void WorkMoneyCoinListen1PatternMaster::Import() { a1 = std::accumulate(b.begin(), b.end(), 0); }

// Empty lists are left out, so the result holds between zero and three lists.
inline std::vector<std::vector<int>> WorkMoneyCoinListen1PatternMaster::IncorrectValuesArray() const {
    std::vector<std::vector<int>> out;
    for (const std::vector<int>* values : {&c, &d, &e})
        if (!values->empty()) out.push_back(*values);
    return out;
}

inline void WorkSimilarNameListen1PatternMaster::Import() { a1 = {b, c}; }

}  // namespace MyProject
