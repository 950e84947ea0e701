/*
 * Defines one of two marker constants, depending on whether MYPROJECT_DEBUG_TOOLS is set.
 */
#include "Config/DebugBuild.h"

namespace Sorvel::DebugBuild {
#ifdef MYPROJECT_DEBUG_TOOLS
const bool kBuiltWithDebugTools = true;
#else
const bool kBuiltWithoutDebugTools = true;
#endif
}  // namespace Sorvel::DebugBuild
