/*
 * Turns question and time values into the Japanese text shown to the child, builds the question
 * line and tells past times from the present. The text tables rely on the enumerations running
 * from 1 without gaps, so a new value needs its text at the matching place and a wider range in
 * IsPast.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceQuestion/Master/SentenceQuestionTypes.h"

#include <array>
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::SentenceQuestion {

namespace {

[[noreturn]] void OutOfRange(int value) {
    throw Platform::ArgumentOutOfRangeException("Specified argument was out of the range of valid values. (Parameter 'self') Actual value was " +
                                                std::to_string(value) + ".");
}

}  // namespace

namespace QuestionTypeExtensions {

// The value less one is the index: ITU (1) gives "いつ", DOKONI (13) the last entry. The reference
// points into a static table and stays valid.
const std::string& ToText(QuestionType self) {
    static const std::array<std::string, 13> texts = {"いつ", "だれが", "だれと", "だれの", "だれに", "どこで", "どこへ",
                                                      "どこを", "なにを", "なにで", "なにと", "なにに", "どこに"};
    const int value = static_cast<int>(self);
    if (value < 1 || value > static_cast<int>(texts.size())) OutOfRange(value);
    return texts[static_cast<size_t>(value - 1)];
}

std::string QuestionLine(QuestionType self, const std::string& body) {
    return ColorTagExtensionMethods::MarkAsRed(ToText(self)) + "  " + body + "？";
}

}  // namespace QuestionTypeExtensions

namespace TimeTypeExtensions {

// Works like the question texts: TODAY_MORNING (4) gives index 3, "きょうの  あさ".
const std::string& ToText(TimeType self) {
    static const std::array<std::string, 10> texts = {"いま", "さっき", "きょう", "きょうの  あさ", "きょうの  ひる", "きょうの  よる",
                                                      "きのう", "きのうの  あさ", "きのうの  ひる", "きのうの  よる"};
    const int value = static_cast<int>(self);
    if (value < 1 || value > static_cast<int>(texts.size())) OutOfRange(value);
    return texts[static_cast<size_t>(value - 1)];
}

bool IsPast(TimeType self) {
    // The range check also keeps the shift below valid. NOW gives 1 << 0 = 1, outside the mask, so
    // false; SOME_TIME_AGO gives 2 and YESTERDAY_NIGHT 512, both inside it.
    const int value = static_cast<int>(self);
    if (value < 1 || value > 10) OutOfRange(value);
    // Bits 1 to 9 of value - 1: every time after NOW.
    return ((1 << (value - 1)) & 0x3FE) != 0;
}

}  // namespace TimeTypeExtensions

}  // namespace MyProject::SentenceQuestion
