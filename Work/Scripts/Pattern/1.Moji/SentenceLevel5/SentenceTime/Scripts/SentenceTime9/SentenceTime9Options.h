#pragma once
#include <array>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {
class WorkSentenceTime1PatternMaster;
}

// The two picture-and-sentence options of the time-word choice: the drawn row, whose time word the
// title names, and a row of another picture with the time word of the row its IncorrectPatternId
// names, in random order, each sentence with its verb in red.
namespace MyProject::SentenceTime::SentenceTime9 {

using TimeRow = WorkSentenceTime1PatternMaster;

struct TimeOptions {
    const TimeRow* correct = nullptr;      // the drawn row
    std::array<const TimeRow*, 2> rows{};  // option i's row
    std::array<std::string, 2> sentences;
};

// Subject  Target, then the verb in red on the next line.
std::string OptionSentence(const TimeRow& row);
TimeOptions Draw(const MasterTableObject<TimeRow>& table, const TimeRow& row);
// Why the row cannot be asked (an empty text when it can): no time word for the title, no wrong row or
// no option of its time word with another picture, or a wrong row of the same time word, whose
// sentence would be right as well.
std::string OptionsFault(const MasterTableObject<TimeRow>& table, const TimeRow& row);

}  // namespace MyProject::SentenceTime::SentenceTime9
