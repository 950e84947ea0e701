#pragma once
#include <string>
#include <vector>

namespace MyProject {

class CommonSpriteMaster;

// What a select-any screen shows beside the characters to find: pictures of the catalogue and
// numerals that are never 1.
struct SelectAnyCharacterItems {
    // The numerals a screen may show as wrong items, in order.
    static const std::vector<int>& DistractorNumbers();
    // Pictures the screens may show: one per picture group, of a category, fit for counting works.
    static std::vector<const CommonSpriteMaster*> Pictures();

    // The other totalCount - correctCount items: with useNumber, 0 to all of them numerals (each count
    // alike likely), all different; the rest pictures through the run's picture picker.
    static SelectAnyCharacterItems Draw(int totalCount, int correctCount, bool useNumber);
    // The fault shared by both screens, or empty.
    static std::string CountFault(int totalCount, int correctCount);

    std::vector<const CommonSpriteMaster*> pictures;
    std::vector<int> numbers;
};

}  // namespace MyProject
