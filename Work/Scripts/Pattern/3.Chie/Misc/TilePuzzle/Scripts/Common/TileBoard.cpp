/*
 * Holds the rules of two tile puzzles, one solved by turning tiles back to angle 0 and one by
 * swapping cells until each holds its own index. Both work on plain vectors indexed by position.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/TilePuzzle/Scripts/Common/TileBoard.h"

#include <algorithm>
#include <numeric>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"

namespace MyProject::TilePuzzle {

namespace RotateBoard {

// Gives the angle that the stated number of turns brings to 0: 3 taps start at -90, then pass -180
// and -270.
int StartAngle(int taps) { return (4 - taps) * -90; }

// The remainder keeps the dividend's sign, so angles stay 0 or below.
int Turned(int angle) { return (angle - 90) % 360; }

std::vector<int> StartAngles(int n, int turnedCount, const std::vector<int>& rotateCounts) {
    std::vector<int> angles(static_cast<size_t>(std::max(n, 0)), 0);
    std::vector<int> tiles(angles.size());
    std::iota(tiles.begin(), tiles.end(), 0);
    for (int tile : Sorvel::EnumerableExtensionMethods::RandomElements(tiles, turnedCount))
        angles[static_cast<size_t>(tile)] = StartAngle(Sorvel::RandomUtils::RandomAt(rotateCounts));
    return angles;
}

bool IsSolved(const std::vector<int>& angles) {
    return std::all_of(angles.begin(), angles.end(), [](int a) { return a == 0; });
}

}  // namespace RotateBoard

namespace SwitchBoard {

std::vector<int> Scrambled(int n, int switchCount) {
    std::vector<int> cells(static_cast<size_t>(std::max(n, 0)));
    std::iota(cells.begin(), cells.end(), 0);
    std::vector<int> pool = cells;
    for (int k = 0; k < switchCount; ++k) {
        // A position leaves the pool once drawn, so no later swap touches it and it stays wrong.
        // Undoing the board therefore takes at least switchCount swaps. switchCount must be below
        // n, or no partner is left for the last draw.
        const int a = Sorvel::EnumerableExtensionMethods::RemoveAtRandom(pool);
        const int b = Sorvel::EnumerableExtensionMethods::ElementAtRandom(pool);
        std::swap(cells[static_cast<size_t>(a)], cells[static_cast<size_t>(b)]);
    }
    return cells;
}

bool IsSolved(const std::vector<int>& cells) {
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i] != static_cast<int>(i)) return false;
    return true;
}

Selection::Tap Selection::OnTap(int tile) {
    if (m_first == tile) {
        m_first = -1;
        return Tap::Unselected;
    }
    if (m_first < 0) {
        m_first = tile;
        return Tap::Selected;
    }
    // The pair is stored for the caller to swap, and the selection is cleared for the next tap.
    m_swapFirst = m_first;
    m_swapSecond = tile;
    m_first = -1;
    return Tap::Swap;
}

}  // namespace SwitchBoard

}  // namespace MyProject::TilePuzzle
