/*
 * Repeats the declarations of the two column functions found in the included row header. C++
 * allows this as long as both agree, so change them together: a different return type alone fails
 * to compile, and different parameters declare a separate overload.
 */
#pragma once
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkOnomatopoeia1PatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasBackground.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"

namespace MyProject {

namespace WorkOnomatopoeia1PatternMasterExtensionMethods {
std::vector<std::string> GetOnomatopoeias(std::span<const WorkOnomatopoeia1PatternMaster* const> rows);
std::vector<std::string> GetShortVoiceFileNames(std::span<const WorkOnomatopoeia1PatternMaster* const> rows);
}  // namespace WorkOnomatopoeia1PatternMasterExtensionMethods

}  // namespace MyProject
