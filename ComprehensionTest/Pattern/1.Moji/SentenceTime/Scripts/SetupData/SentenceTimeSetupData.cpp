/*
 * Looks up a row's time word and joins sentence parts into two lines.
 */
#include "ComprehensionTest/Pattern/1.Moji/SentenceTime/Scripts/SetupData/SentenceTimeSetupData.h"

namespace MyProject::SentenceTime {

const std::string& TimeWord(const PatternRow& row) { return TimeTypeExtensionMethods::GetText(row.TimeType()); }

// Parts may already carry colour tags; they are joined unchanged.
std::string TwoLineSentence(const std::string& timeWord, const PatternRow& row, const std::string& verb) {
    return timeWord + "  " + row.Subject() + "\n" + row.Target() + "  " + verb;
}

}  // namespace MyProject::SentenceTime
