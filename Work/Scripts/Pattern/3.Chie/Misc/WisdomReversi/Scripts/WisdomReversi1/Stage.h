#pragma once
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/IReadOnlyListListExtensionMethods.h"

namespace MyProject::WisdomReversi1 {

// A board of the sandwiched-stars work.
class Stage final {
public:
    Stage() = delete;

    // The row-major grid, width cells wide and height tall, a quarter turn clockwise: the cell at
    // column x, row y goes to index x * height + (height - 1 - y), so a square board turns again
    // with the same sizes.
    template <Sorvel::SequenceDetail::ReadOnlyList L>
    static std::vector<Sorvel::SequenceDetail::Value<L>> RotateClockwise(const L& self, int width, int height) {
        return Sorvel::IReadOnlyListListExtensionMethods::RotateClockwise(self, width, height).cells;
    }
};

}  // namespace MyProject::WisdomReversi1
