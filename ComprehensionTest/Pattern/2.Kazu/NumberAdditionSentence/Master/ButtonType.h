#pragma once
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"

namespace MyProject {

class WorkNumberAddition1PatternMasterBase;

// What a word-problem level's buttons show of a formula row. NONE is no level's: the load check refuses it.
enum class ButtonType : int {
    NONE = 0,
    FORMULA = 1,
    FORMULA_WITH_RESULT = 2,
    RESULT = 3,
};

namespace ButtonTypeExtensionMethods {
// ArgumentOutOfRangeException for any other type.
std::string GetTextByButtonType(const WorkNumberAddition1PatternMasterBase& row, ButtonType type);
std::vector<std::string> GetTextByButtonType(const std::vector<const WorkNumberAddition1PatternMasterBase*>& rows, ButtonType type);
std::string GetColoredTextByButtonType(const WorkNumberAddition1PatternMasterBase& row, ButtonType type, const CommonSpriteColorType& leftColorType,
                                       const CommonSpriteColorType& rightColorType, const CommonSpriteColorType& resultColorType);
// The voices that read a picked row aloud.
std::vector<std::string> GetVoiceFileNamesByButtonType(const WorkNumberAddition1PatternMasterBase& row, ButtonType type);
}  // namespace ButtonTypeExtensionMethods

}  // namespace MyProject
