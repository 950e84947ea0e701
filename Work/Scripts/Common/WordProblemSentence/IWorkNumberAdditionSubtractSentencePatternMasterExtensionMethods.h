#pragma once
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"

namespace MyProject {

class CommonSpriteMaster;
class HowToCountTypeNumberMaster;
class IHasName;
class IHasVoiceFileName;
class IWorkNumberAdditionSubtractPatternMaster;
class IWorkNumberAdditionSubtractSentencePatternMaster;

// A word problem's sentence from its pattern row, a picture and the formula's three numbers: the text
// ({0} the thing's name, {1} to {3} the left, right and result amounts with their counter), the same
// text with the digits coloured, and the voices that read it. The voices always run name, piece 0,
// left, piece 1, right, piece 2 (then result, piece 3 for category 3), whatever order the text has,
// so the pieces are recorded to fit that order.
//
// Every counting word of the three numbers must exist under the pattern's counter, the result's too
// when it is not spoken: the tables are checked by what a formula can give, not by what one format
// happens to show. Each failure is an InvalidOperationException naming the pattern.
namespace IWorkNumberAdditionSubtractSentencePatternMasterExtensionMethods {

std::string GetSentence(const IWorkNumberAdditionSubtractSentencePatternMaster& self, const CommonSpriteMaster& commonSpriteMaster,
                        const IWorkNumberAdditionSubtractPatternMaster& formulaMaster);
std::string GetSentence(const IWorkNumberAdditionSubtractSentencePatternMaster& self, const IHasName& commonSpriteMaster, int leftNumber, int rightNumber,
                        int resultNumber);

std::string GetSentenceEm(const IWorkNumberAdditionSubtractSentencePatternMaster& self, const CommonSpriteMaster& commonSpriteMaster,
                          const IWorkNumberAdditionSubtractPatternMaster& formulaMaster, const CommonSpriteColorType& leftColorType,
                          const CommonSpriteColorType& rightColorType, const CommonSpriteColorType& resultColorType);
std::string GetSentenceEm(const IWorkNumberAdditionSubtractSentencePatternMaster& self, const IHasName& commonSpriteMaster, int leftNumber, int rightNumber,
                          int resultNumber, const CommonSpriteColorType& leftColorType, const CommonSpriteColorType& rightColorType,
                          const CommonSpriteColorType& resultColorType);

std::vector<std::string> GetVoiceFileNames(const IWorkNumberAdditionSubtractSentencePatternMaster& self, const CommonSpriteMaster& commonSpriteMaster,
                                           const IWorkNumberAdditionSubtractPatternMaster& formulaMaster);
std::vector<std::string> GetVoiceFileNames(const IWorkNumberAdditionSubtractSentencePatternMaster& self, const IHasVoiceFileName& commonSpriteMaster,
                                           int leftNumber, int rightNumber, int resultNumber);

// The pattern's counting word of one number; the same failures as above. For load checks of tables.
const HowToCountTypeNumberMaster& CountingWord(const IWorkNumberAdditionSubtractSentencePatternMaster& self, int number);

}  // namespace IWorkNumberAdditionSubtractSentencePatternMasterExtensionMethods

}  // namespace MyProject
