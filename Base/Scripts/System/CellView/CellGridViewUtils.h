#pragma once

namespace MyProject {

class Scroller;

namespace CellGridViewUtils {

// Runs the scroller's own step 18 times at once, so a jump's settling is done before the next frame
// is drawn. Nothing for a missing scroller.
void Update(Scroller* scroller);

}  // namespace CellGridViewUtils

}  // namespace MyProject
