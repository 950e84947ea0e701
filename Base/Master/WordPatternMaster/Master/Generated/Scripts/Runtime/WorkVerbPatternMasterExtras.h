/*
 * Declares the functions over lists of verb row pointers again, beside the header that defines the
 * row.
 */
#pragma once
#include <span>
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasBackground.h"
#include "Base/Scripts/Master/Partial/Interface/IHasSprite.h"
#include "Base/Scripts/Master/Partial/Interface/IHasText.h"

namespace MyProject {

namespace WorkVerbPatternMasterExtensionMethods {
// Searches only the rows given, not the whole verb table, and may return nullptr.
const WorkVerbPatternMaster* FindByVerbPatternId(std::span<const WorkVerbPatternMaster* const> rows, int verbPatternId);
// Each row's sentence voice, then its verb voice.
std::vector<std::string> GetSentenceVoiceFileNames(std::span<const WorkVerbPatternMaster* const> rows);
// Signatures here must stay equal to those in the included header, or they become new overloads.
std::vector<std::string> GetLongVoiceFileNames(std::span<const WorkVerbPatternMaster* const> rows);
}  // namespace WorkVerbPatternMasterExtensionMethods

}  // namespace MyProject
