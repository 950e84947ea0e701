#pragma once
#include <vector>

// How a picture cut into a grid of cells becomes a fit puzzle: which cells are holes and which pieces
// lie on the tray. Cell i is column i mod width, row i div width, row 0 at the top.
namespace MyProject::FitPieces {

// The cells of a width × height cut not listed in excluded, ascending.
std::vector<int> FreeCells(int width, int height, const std::vector<int>& excluded);

// The cells of all that are not in taken, in the order of all.
std::vector<int> Without(const std::vector<int>& all, const std::vector<int>& taken);

struct Layout {
    std::vector<int> Holes;  // in draw order, distinct
    std::vector<int> Tray;   // the cells the cards carry: every hole and the decoys, odd cells first
};

// holeCount distinct holes from the free cells through the scene's no-repeat draw, then up to
// decoyCount decoys from decoyPool minus the holes (fewer when fewer are left). The caller checks
// holeCount ≤ free.size() when the rows are read: the no-repeat draw never ends otherwise.
Layout Draw(const std::vector<int>& free, int holeCount, const std::vector<int>& decoyPool, int decoyCount);

}  // namespace MyProject::FitPieces
