#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Core/ArrowMaze/ArrowMaze1Core.h"

namespace Platform {
class Component;
class Sprite;
}  // namespace Platform

namespace MyProject {
class CommonSpriteMaster;
class WorkMixPatternSetupData;
class WorkSelectHiddenPart1PatternMaster;
class WorkTaskPatternMaster;
}  // namespace MyProject

// The problem the three hidden-part screens share: a task's pattern (pictures that may stand together,
// the sides that may be hidden, the screens' scales) and two different pictures of it.
namespace MyProject::SelectHiddenPart {

using Pictures = std::vector<const CommonSpriteMaster*>;
using SpritePtr = std::shared_ptr<Platform::Sprite>;
using Side = ArrowMaze1Core::DirectionType;

inline constexpr int SIDE_COUNT = 4;

// The side a row names: one of LEFT, UP, RIGHT, DOWN exactly, else nothing. A number or a list of
// names ("LEFT,UP") is no side: it would index a cover the screen may not have.
std::optional<Side> SideOf(std::string_view name);
// SideOf, or ArgumentException naming the text.
Side ParseSide(const std::string& name);

// InvalidOperationException naming the table and the first task or pattern no screen could play: a task
// without patterns or naming one the pattern table lacks, a pattern with fewer than two different
// pictures or one the catalogue lacks, no side or a name that is no side, a scale not above 0.
void Check(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
           const MasterTableObject<WorkSelectHiddenPart1PatternMaster>& patterns, const std::string& patternsName);

// The row tables "tasks" and "patterns" (checked once per work scene), the setup's task row, and a
// pattern id of it not used yet in the scene with its row.
const WorkSelectHiddenPart1PatternMaster& DrawPattern(const WorkMixPatternSetupData& setupData);

// Two different pictures of the pattern in random order.
Pictures DrawPair(const WorkSelectHiddenPart1PatternMaster& pattern);

Platform::Task<std::vector<SpritePtr>> LoadSpritesAsync(const Pictures& pictures, const Platform::Component* owner);

}  // namespace MyProject::SelectHiddenPart
