/*
 * Builds the sprite path from c on import: "face" gives "Sprites/face.png".
 */
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockSpriteMasters.h"

namespace MyProject {

void ClockSpriteMaster::Import() { a1 = "Sprites/" + c + ".png"; }

}  // namespace MyProject
