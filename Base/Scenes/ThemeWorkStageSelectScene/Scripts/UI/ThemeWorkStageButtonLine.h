#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"

namespace MyProject {

class ThemeWorkStageData;

namespace ThemeWorkStageSelect {

// One path segment of a page: from stage button i to the next one (the tenth to the stamp), shown once
// stage i is cleared. Its curve is drawn by the segment's SplineToLineRenderer.
class ThemeWorkStageButtonLine final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const ThemeWorkStageData& themeWorkStageData);
};

}  // namespace ThemeWorkStageSelect

}  // namespace MyProject
