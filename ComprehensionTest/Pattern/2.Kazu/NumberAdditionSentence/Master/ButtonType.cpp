/*
 * Turns a formula row into what a button shows or says: plain text, text with coloured numbers, or
 * the names of its voice files. Text, colour and voice each have their own switch on the button
 * type, so a new type needs a case in all three; without one it ends in
 * ArgumentOutOfRangeException. The question buttons and the result cell take the plain text, the
 * result dialog the coloured one.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberAdditionSentence/Master/ButtonType.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::ButtonTypeExtensionMethods {

std::string GetTextByButtonType(const WorkNumberAddition1PatternMasterBase& row, ButtonType type) {
    switch (type) {
        case ButtonType::FORMULA: return row.FormulaText();
        case ButtonType::FORMULA_WITH_RESULT: return row.FormulaTextWithResultNumber();
        case ButtonType::RESULT: return std::to_string(row.ResultNumber());
        default: throw Platform::ArgumentOutOfRangeException("");
    }
}

// Text i belongs to row i. The type is checked per row, so an empty list gives an empty result
// even for NONE.
std::vector<std::string> GetTextByButtonType(const std::vector<const WorkNumberAddition1PatternMasterBase*>& rows, ButtonType type) {
    std::vector<std::string> out;
    for (const auto* row : rows) out.push_back(GetTextByButtonType(*row, type));
    return out;
}

std::string GetColoredTextByButtonType(const WorkNumberAddition1PatternMasterBase& row, ButtonType type, const CommonSpriteColorType& leftColorType,
                                       const CommonSpriteColorType& rightColorType, const CommonSpriteColorType& resultColorType) {
    // Each number is tagged on its own, which leaves the operator and "=" untagged. For 2+3=5 the
    // left colour goes to 2, the right one to 3 and the result colour to 5.
    const std::string left = ColorTagExtensionMethods::WithColorTag(std::to_string(row.FirstNumber()), leftColorType);
    const std::string right = ColorTagExtensionMethods::WithColorTag(std::to_string(row.SecondNumber()), rightColorType);
    const std::string result = ColorTagExtensionMethods::WithColorTag(std::to_string(row.ResultNumber()), resultColorType);
    switch (type) {
        case ButtonType::FORMULA: return left + row.Symbol() + right;
        case ButtonType::FORMULA_WITH_RESULT: return left + row.Symbol() + right + "=" + result;
        case ButtonType::RESULT: return result;
        default: throw Platform::ArgumentOutOfRangeException("");
    }
}

std::vector<std::string> GetVoiceFileNamesByButtonType(const WorkNumberAddition1PatternMasterBase& row, ButtonType type) {
    switch (type) {
        // Leaves the result out, as the button's text does.
        case ButtonType::FORMULA: return row.VoiceFileNamesWithoutResult();
        case ButtonType::FORMULA_WITH_RESULT: return row.VoiceFileNames();
        case ButtonType::RESULT: return {VoiceUtils::GetVoiceFileName(row.ResultNumber())};
        default: throw Platform::ArgumentOutOfRangeException("");
    }
}

}  // namespace MyProject::ButtonTypeExtensionMethods
