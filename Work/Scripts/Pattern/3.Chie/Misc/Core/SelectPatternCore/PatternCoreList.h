#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace MyProject {
class ILoadableSprite;
class IWorkMixScene;
class WorkMixPatternSetupData;
}  // namespace MyProject

// What both pattern cores ask of their caller's list before they build a board.
namespace MyProject::PatternCoreList {

// The host's scene, after checking that there is one, that the right row is given and that the
// list holds it (by instance); the place of its first copy goes to rightIndex. core names the board
// in the messages.
IWorkMixScene& Check(const WorkMixPatternSetupData& setupData, const ILoadableSprite* right, const std::vector<const ILoadableSprite*>& rows,
                     std::string_view core, size_t& rightIndex);

}  // namespace MyProject::PatternCoreList
