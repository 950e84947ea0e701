/*
 * Derives the template path of a pattern row.
 */
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkPatternMaster.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"

namespace MyProject {

// "x.template.json" becomes "Work/x".
void WorkPatternMaster::Import() { a1 = MasterText::ReplaceAll("Work/" + b, TEMPLATE_EXTENSION, ""); }

}  // namespace MyProject
