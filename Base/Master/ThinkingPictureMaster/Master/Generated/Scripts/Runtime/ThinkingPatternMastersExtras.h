/*
 * Declares two lookups over a list of pointers to sprite rows: one gathers the rows of a group,
 * the other yields a single row for a road type. Both take a span, which only borrows the caller's
 * list, so that list has to stay alive for the length of the call.
 */
#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Base/Scripts/Master/Partial/Interface/IHasBackground.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprites.h"
#include "Platform/Core/Color.h"

namespace MyProject {

namespace WorkRoadPuzzleSpriteMasterExtensionMethods {
// Returns a list by value, so the caller owns the vector but not the rows its pointers refer to.
std::vector<const WorkRoadPuzzleSpriteMaster*> FindAllByGroupId(std::span<const WorkRoadPuzzleSpriteMaster* const> rows, int groupId);
const WorkRoadPuzzleSpriteMaster* FindByRoadType(std::span<const WorkRoadPuzzleSpriteMaster* const> rows, RoadType roadType);
}  // namespace WorkRoadPuzzleSpriteMasterExtensionMethods

}  // namespace MyProject
