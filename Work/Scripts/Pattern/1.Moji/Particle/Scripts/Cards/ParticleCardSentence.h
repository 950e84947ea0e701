#pragma once
#include <string>
#include <vector>

// How the card works lay a sentence out as one icon per character, with the blank where the card goes.
namespace MyProject::ParticleCardSentence {

// Two rows: the words before the particle and the particle (the blank ends the upper row), then the
// words after it.
struct TwoRows {
    std::vector<std::string> upper;
    std::vector<std::string> lower;
    int hideIndex = -1;
};
TwoRows SplitTwoRows(const std::string& text1, const std::string& particle, const std::string& text2);

// One grid, broken where the sentence has its line break; the break itself is no icon, the space
// after the particle is one, and the particle is one however long it is.
struct Grid {
    std::vector<std::string> characters;
    int columnCount = 0;
    int hideIndex = -1;
};
inline constexpr int kNoBreakColumns = 9999;
Grid SplitGrid(const std::string& text1, const std::string& particle, const std::string& text2, int particleIndex);

}  // namespace MyProject::ParticleCardSentence
