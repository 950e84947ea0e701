#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace Platform {
class BoxCollider2D;
}

namespace MyProject {

class WorkSpotTheDifferenceIllustration1PatternMaster;
class WorkTaskPatternMaster;

namespace WisdomSelectPart1 {
class RedCircleLineRenderer;
}

namespace SpotTheDifferenceIllustration {

using PatternTable = MasterTableObject<WorkSpotTheDifferenceIllustration1PatternMaster>;

// InvalidOperationException naming the table and the first task with no pattern id or one the pattern
// table lacks. A hint position that names no place shows no hint.
void Check(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName, const PatternTable& patterns,
           const std::string& patternsName);

// The touch area and the red rings over the difference: at its offset, the touch area never smaller than
// the smallest a child's finger finds, the rings around it and hidden until found.
void PlaceDifference(const WorkSpotTheDifferenceIllustration1PatternMaster& pattern, Platform::BoxCollider2D* correct,
                     WisdomSelectPart1::RedCircleLineRenderer* circle);

}  // namespace SpotTheDifferenceIllustration
}  // namespace MyProject
