/*
 * Builds a picture path in a1 from folder b and extensionless file name c.
 */
#include "Base/Master/WordMazeMaster/Master/Generated/Scripts/Runtime/WordMazeMasters.h"

namespace MyProject {

void WorkPictureWordMaze1PatternMaster::Import() { a1 = "Sprites/" + b + "/" + c + ".png"; }

}  // namespace MyProject
