#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectPatternCore/PatternCoreList.h"

#include <algorithm>
#include <string>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::PatternCoreList {

IWorkMixScene& Check(const WorkMixPatternSetupData& setupData, const ILoadableSprite* right, const std::vector<const ILoadableSprite*>& rows,
                     std::string_view core, size_t& rightIndex) {
    IWorkMixScene* scene = setupData.WorkMixScene();
    if (!scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    if (!right) throw Platform::ArgumentNullException("the right row");
    const auto first = std::find(rows.begin(), rows.end(), right);
    // Without the right row on the board there is no sample to show and no way to end the task.
    if (first == rows.end())
        throw Platform::ArgumentException(std::string(core) + ": the list of " + std::to_string(rows.size()) + " pictures lacks the right one");
    rightIndex = static_cast<size_t>(first - rows.begin());
    return *scene;
}

}  // namespace MyProject::PatternCoreList
