/*
 * Steps the scroller a fixed number of times in one call, without testing whether it has settled.
 */
#include "Base/Scripts/System/CellView/CellGridViewUtils.h"

#include "Base/Scripts/System/CellView/Scroller.h"

namespace MyProject::CellGridViewUtils {

void Update(Scroller* scroller) {
    if (!scroller) return;
    for (int i = 0; i < 18; ++i) scroller->Update();
}

}  // namespace MyProject::CellGridViewUtils
