/*
 * Gathers the shape columns b to f of a row into one list, leaving out NONE.
 */
#include "Base/Master/ThinkingSamePairMaster/Master/Generated/Scripts/Runtime/WorkSelectSameShape1PatternMaster.h"

namespace MyProject {

void WorkSelectSameShape1PatternMaster::Import() {
    // Clearing first keeps a repeated call from doubling the list; column order and repeated
    // shapes are kept.
    a1.clear();
    for (ShapeType shape : {b, c, d, e, f})
        if (shape != ShapeType::NONE) a1.push_back(shape);
}

}  // namespace MyProject
