/*
 * Draws a random layout from the table and returns it in a finished task.
 */
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoader.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterTable.h"

namespace MyProject {

Platform::Task<const CommonLayoutMaster*> CommonLayoutLoader::LoadAsync(const CommonLayoutMasterArgs& args) {
    if (args.Number() < 1) return Platform::Tasks::FromResult<const CommonLayoutMaster*>(nullptr);
    // No coroutine here: args is read during the call only.
    return Platform::Tasks::FromResult(CommonLayoutMasterTable::ElementAtRandomDeepBy(args, nullptr));
}

}  // namespace MyProject
