/*
 * Builds the texts of a connect-the-dots work: dot labels, the title and the picture's name.
 * GetDisplayText and GetTitleText both go through Label, so the title shows the first dot's label
 * in the same form as the dot itself. GetAnswerName does not use Label and accepts NONE.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/WorkConnectTheDotsUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/JapaneseText/JapaneseTextUtils.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::ConnectTheDots::WorkConnectTheDotsUtils {

namespace {

// argument is the caller's own parameter name and serves only the exception text, so the message
// points at the public method that was called.
std::string Label(MarkerSerialNumberType type, int number, const char* argument) {
    switch (type) {
        case MarkerSerialNumberType::NUMBER: return std::to_string(number);
        case MarkerSerialNumberType::HIRAGANA: return Sorvel::JapaneseTextUtils::ToHiraganaFromNumber(number);
        case MarkerSerialNumberType::KATAKANA: return Sorvel::JapaneseTextUtils::ToKatakanaFromNumber(number);
        // NONE leaves the switch and meets the same throw as a value outside the enum.
        case MarkerSerialNumberType::NONE: break;
    }
    throw Platform::ArgumentOutOfRangeException(std::string(argument) + ": no label for serial type " + std::to_string(static_cast<int>(type)));
}

}  // namespace

std::string GetDisplayText(MarkerSerialNumberType serialNumberType, int number) { return Label(serialNumberType, number, "serialNumberType"); }

std::string GetTitleText(MarkerSerialNumberType type, int startNumberOffset, const std::string& numberFormat, const std::string& kanaFormat) {
    // An offset of 4 with NUMBER gives the label "5".
    const std::string label = Label(type, startNumberOffset + 1, "type");
    return Sorvel::StringExtensionMethods::FormatWith(type == MarkerSerialNumberType::NUMBER ? numberFormat : kanaFormat, label);
}

const std::string& GetAnswerName(const CommonSpriteMaster& picture, MarkerSerialNumberType type) {
    // A katakana name of blanks only counts as missing and falls back to Name.
    if (type == MarkerSerialNumberType::KATAKANA && Sorvel::StringExtensionMethods::IsNotNullOrWhiteSpace(picture.KatakanaName()))
        return picture.KatakanaName();
    return picture.Name();
}

}  // namespace MyProject::ConnectTheDots::WorkConnectTheDotsUtils
