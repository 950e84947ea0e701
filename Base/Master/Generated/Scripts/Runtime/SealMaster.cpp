/*
 * Derives a seal's two sprite paths from its file names.
 */
#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"

namespace MyProject {

void SealMaster::Import() {
    a1 = "seal/" + c;
    b1 = "seal_outline/" + d;
}

}  // namespace MyProject
