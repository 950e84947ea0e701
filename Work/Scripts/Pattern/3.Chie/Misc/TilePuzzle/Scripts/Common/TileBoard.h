#pragma once
#include <vector>

// The boards of the two tile puzzles without a scene: what a tap does, when the board is solved, and
// how a task's board starts. Tiles are row-major from the top-left cell.
namespace MyProject::TilePuzzle {

// Turning: a tile's angle in whole degrees of its piece's Z rotation, 0 upright, clockwise negative
// (0, -90, -180, -270).
namespace RotateBoard {

// The start angle of a tile that needs `taps` quarter turns (1 to 3) to stand upright again.
int StartAngle(int taps);
// One quarter turn clockwise: 0 -> -90 -> -180 -> -270 -> 0.
int Turned(int angle);
// n angles: `turnedCount` distinct tiles drawn at random (every tile when it is n or more), each with
// its own number of taps drawn from `rotateCounts`; the rest upright.
std::vector<int> StartAngles(int n, int turnedCount, const std::vector<int>& rotateCounts);
bool IsSolved(const std::vector<int>& angles);

}  // namespace RotateBoard

// Swapping: for each tile, the cell it stands in; tile i belongs in cell i.
namespace SwitchBoard {

// `switchCount` swaps from the solved board, each taking a first tile never taken first again and a
// second one other than it, so the swaps close no cycle and the board never comes out solved.
std::vector<int> Scrambled(int n, int switchCount);
bool IsSolved(const std::vector<int>& cells);

// The two-tap selection: a first tap marks a tile, a tap on it again unmarks it, a tap on another
// tile asks for the swap of the two.
class Selection {
public:
    enum class Tap { Selected, Unselected, Swap };
    Tap OnTap(int tile);
    // The marked tile, -1 for none.
    int Selected() const { return m_first; }
    // After a Swap: the two tiles in tap order; the selection is empty again.
    int First() const { return m_swapFirst; }
    int Second() const { return m_swapSecond; }
    void Clear() { m_first = -1; }

private:
    int m_first = -1;
    int m_swapFirst = -1;
    int m_swapSecond = -1;
};

}  // namespace SwitchBoard

}  // namespace MyProject::TilePuzzle
