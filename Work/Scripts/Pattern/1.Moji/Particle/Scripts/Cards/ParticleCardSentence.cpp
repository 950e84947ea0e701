/*
 * Cuts a sentence into the texts of its icons, either as two separate rows or as one grid with a
 * column count.
 */
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Cards/ParticleCardSentence.h"

#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"

namespace MyProject::ParticleCardSentence {

using Sorvel::StringExtensionMethods::SplitByOneCharacter;

// With "ab", "x" and "cd", upper is a, b, x, lower is c, d, and hideIndex is 2, the count of
// characters before the particle.
TwoRows SplitTwoRows(const std::string& text1, const std::string& particle, const std::string& text2) {
    TwoRows rows;
    rows.upper = SplitByOneCharacter(text1 + particle);
    rows.lower = SplitByOneCharacter(text2);
    rows.hideIndex = static_cast<int>(SplitByOneCharacter(text1).size());
    return rows;
}

// With "ab", "x" and "c\nd", the break is at index 5, so columnCount is 5 and the cells are a, b,
// x, space, c, d. Only the first break sets the width; later ones are just dropped.
Grid SplitGrid(const std::string& text1, const std::string& particle, const std::string& text2, int particleIndex) {
    Grid grid;
    const std::vector<std::string> all = SplitByOneCharacter(text1 + particle + " " + text2);
    grid.columnCount = kNoBreakColumns;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i] != "\n") continue;
        grid.columnCount = static_cast<int>(i);
        break;
    }
    // A particle of several characters is one blank, so the card that fills it reads the sentence right.
    auto add = [&grid](const std::string& text) {
        for (const std::string& c : SplitByOneCharacter(text))
            if (c != "\n") grid.characters.push_back(c);
    };
    add(text1);
    grid.characters.push_back(particle);
    add(" " + text2);
    // Taken from the caller as it is, so it must already be the particle's place among the cells,
    // 2 in the example above.
    grid.hideIndex = particleIndex;
    return grid;
}

}  // namespace MyProject::ParticleCardSentence
