/*
 * Chooses the holes of a fit puzzle and the cells whose pieces lie on the tray. Draw takes the
 * holes first, removes them from the decoy pool through Without, and merges both groups into one
 * ordered tray.
 */
#include "Work/Scripts/Common/Common/Component/FitPiece/FitPieces.h"

#include <algorithm>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Common/Utils/TrayOrder.h"

namespace MyProject::FitPieces {

// A 3 × 2 cut with {1, 4} excluded gives {0, 2, 3, 5}.
std::vector<int> FreeCells(int width, int height, const std::vector<int>& excluded) {
    std::vector<int> out;
    for (int i = 0; i < width * height; ++i)
        if (std::find(excluded.begin(), excluded.end(), i) == excluded.end()) out.push_back(i);
    return out;
}

std::vector<int> Without(const std::vector<int>& all, const std::vector<int>& taken) {
    std::vector<int> out;
    for (int i : all)
        if (std::find(taken.begin(), taken.end(), i) == taken.end()) out.push_back(i);
    return out;
}

Layout Draw(const std::vector<int>& free, int holeCount, const std::vector<int>& decoyPool, int decoyCount) {
    Layout layout;
    layout.Holes = UsedValuesStatic::GetMultiple(free, holeCount);
    // Removing the holes first keeps a decoy from repeating a hole's piece. With holes {2, 0} and
    // pool {0, 1, 2, 3}, the decoys come from {1, 3}.
    const std::vector<int> others = Without(decoyPool, layout.Holes);
    std::vector<int> tray = Sorvel::EnumerableExtensionMethods::RandomElements(others, decoyCount);
    tray.insert(tray.end(), layout.Holes.begin(), layout.Holes.end());
    // Ordering comes last, over decoys and holes together, so the tray does not simply list the
    // decoys before the holes.
    layout.Tray = TrayOrder::OddFirst(std::move(tray));
    return layout;
}

}  // namespace MyProject::FitPieces
